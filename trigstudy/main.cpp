#include "app/command_line.h"
#include "trigstudy/trigstudy_screen.h"

int main(int argc, char** argv) {
  app::CommandLine commandLine;
  commandLine.program = {.name = "trigstudy",
                         .summary =
                             "The unit circle, the angle under the mouse pointer, its sine and "
                             "cosine.",
                         .controls =
                             "  pointer left/right  the angle, from -pi at the left edge to pi "
                             "at the right\n"
                             "  any key             quit\n"};
  return app::RunInWindow(argc, argv, commandLine, trigstudy::RunTrigStudy);
}
