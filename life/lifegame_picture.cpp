// Writes the picture of a glider and a blinker, two generations on, as the window shows it.
#include <cstdio>
#include <utility>
#include <vector>

#include "graphics/headless_window.h"
#include "life/life_screen.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: lifegame_picture <output.png>\n");
    return 2;
  }
  // Centres of the cells to bring to life, one per frame, with the left button held throughout.
  const std::vector<std::pair<int, int>> cells = {
      {184, 168}, {200, 184}, {168, 200}, {184, 200}, {200, 200},  // glider at columns 10 to 12
      {488, 328}, {504, 328}, {520, 328},                          // blinker at columns 30 to 32
  };
  graphics::HeadlessWindow window;
  int frame = 1;
  for (auto [x, y] : cells) {
    window.AtShownPage(frame++, [x, y](graphics::HeadlessWindow& w) {
      w.MovePointer(x, y);
      w.SetButtons(1);
    });
  }
  window.AtShownPage(frame++, [](graphics::HeadlessWindow& w) {
    w.SetButtons(0);
    w.PressKey(' ');
    w.PressKey(' ');
  });
  frame += 3;  // two frames to step, one to draw, one to show
  const char* path = argv[1];
  window.AtShownPage(frame, [path](graphics::HeadlessWindow& w) {
    w.SaveShownPng(path);
    w.PressKey(27);
  });
  return life::RunLifeGame(window);
}
