// Writes the picture of a glider and a blinker, two generations on, as the window shows it.
#include <cstdio>
#include <utility>
#include <vector>

#include "graphics/core/key_codes.h"
#include "graphics/headless/headless_window.h"
#include "lifegame/cell_geometry.h"
#include "lifegame/lifegame_screen.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: lifegame_picture <output.png>\n");
    return 2;
  }
  // The cells (column, row) to bring to life, one per frame, with the left button held throughout.
  const std::vector<std::pair<int, int>> cells = {
      {11, 10}, {12, 11}, {10, 12}, {11, 12}, {12, 12},  // glider
      {30, 20}, {31, 20}, {32, 20},                      // blinker
  };
  graphics::HeadlessWindow window;
  int frame = 1;
  for (const auto& [column, row] : cells) {
    const int x = lifegame::CellMiddle(column), y = lifegame::CellMiddle(row);
    window.AtShownPage(frame++, [x, y](graphics::HeadlessWindow& w) {
      w.MovePointer(x, y);
      w.SetButtons(1);
    });
  }
  window.AtShownPage(frame++, [](graphics::HeadlessWindow& w) {
    w.SetButtons(0);
    w.PressKey(graphics::keys::kSpace);
    w.PressKey(graphics::keys::kSpace);
  });
  frame += 3;  // two frames to step, one to draw, one to show
  const char* path = argv[1];
  window.AtShownPage(frame, [path](graphics::HeadlessWindow& w) {
    w.SaveShownPng(path);
    w.PressKey(graphics::keys::kEscape);
  });
  return lifegame::RunLifeGame(window);
}
