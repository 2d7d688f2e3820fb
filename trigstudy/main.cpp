#include "app/command_line.h"
#include "trigstudy/trigstudy_command_line.h"
#include "trigstudy/trigstudy_screen.h"

int main(int argc, char** argv) {
  trigstudy::TrigStudyRequest request;
  return app::RunInWindow(argc, argv, trigstudy::TrigStudyCommandLine(request),
                          trigstudy::RunTrigStudy);
}
