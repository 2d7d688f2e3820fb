#include "app/command_line.h"
#include "lifegame/lifegame_screen.h"

int main(int argc, char** argv) {
  app::CommandLine commandLine;
  commandLine.program = {
      .name = "lifegame",
      .summary = "Conway's Game of Life on a 50 x 50 board, edited with the mouse.",
      .controls =
          "  left button         switch the cell under the pointer on or off;\n"
          "                      hold and drag to switch each cell passed once\n"
          "  space               one generation\n"
          "  right button held   one generation per frame\n"
          "  Escape              quit\n"};
  return app::RunInWindow(argc, argv, commandLine, lifegame::RunLifeGame);
}
