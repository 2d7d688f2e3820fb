#include "app/command_line.h"
#include "funcplot/funcplot_command_line.h"

int main(int argc, char** argv) {
  funcplot::FuncPlotRequest request;
  return app::RunInWindow(
      argc, argv, funcplot::FuncPlotCommandLine(request), [&request](graphics::Platform& platform) {
        return funcplot::SlideShow(funcplot::SlideDrawingsOf(request)).Run(platform);
      });
}
