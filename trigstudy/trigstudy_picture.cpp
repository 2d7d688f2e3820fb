// Runs the trigonometry study headless with the pointer at x = 300 and saves the second frame,
// the first complete picture on the shown page.
#include <cstdio>

#include "graphics/core/key_codes.h"
#include "graphics/headless/headless_window.h"
#include "trigstudy/trigstudy_screen.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: trigstudy_picture <output.png>\n");
    return 2;
  }
  graphics::HeadlessWindow window;
  window.MovePointer(300, 200);
  window.AtShownPage(2, [path = argv[1]](graphics::HeadlessWindow& w) {
    w.SaveShownPng(path);
    w.PressKey(graphics::keys::kEscape);
  });
  return trigstudy::RunTrigStudy(window);
}
