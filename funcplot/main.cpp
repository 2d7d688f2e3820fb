/*
 * Runs the slide show in a window: the command-line description is built around one request, and
 * the callback later reads that same object for the drawings and the first slide.
 */
#include "app/run_in_window.h"
#include "funcplot/funcplot_pictures.h"

int main(int argc, char** argv) {
  funcplot::FuncPlotRequest request;
  return app::RunInWindow(argc, argv, funcplot::FuncPlotCommandLineWithPictures(request),
                          [&request](graphics::Platform& platform) {
                            return funcplot::SlideShow(funcplot::SlideDrawingsOf(request),
                                                       request.firstSlide)
                                .Run(platform);
                          });
}
