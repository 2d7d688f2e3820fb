#include "app/command_line.h"
#include "funcplot/funcplot_screen.h"

int main(int argc, char** argv) {
  app::CommandLine commandLine;
  commandLine.program = {.name = "funcplot",
                         .summary = "Six function graphs, one after another, one per key.",
                         .controls =
                             "  any key             the next graph; the key after the sixth quits\n"
                             "                      (a key without a character counts twice)\n"};
  return app::RunInWindow(argc, argv, commandLine, funcplot::RunFuncPlot);
}
