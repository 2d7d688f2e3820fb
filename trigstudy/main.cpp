/*
 * Runs the study in a window, starting from the pointer column held in the command line's request.
 */
#include "app/run_in_window.h"
#include "trigstudy/trigstudy_pictures.h"
#include "trigstudy/trigstudy_screen.h"

int main(int argc, char** argv) {
  trigstudy::TrigStudyRequest request;
  return app::RunInWindow(argc, argv, trigstudy::TrigStudyCommandLineWithPictures(request),
                          [&request](graphics::Platform& platform) {
                            // The request is read when this lambda runs, not when it is built.
                            return trigstudy::TrigStudyFrom(trigstudy::StartPointerX(request))
                                .Run(platform);
                          });
}
