#include "bench/window/first_pictures.h"

#include "funcplot/funcplot_screen.h"
#include "graphics/core/key_codes.h"
#include "graphics/headless/headless_window.h"
#include "lifegame/lifegame_screen.h"
#include "trigstudy/trigstudy_screen.h"

namespace window_figures {
namespace {

// The frame loops draw on the hidden page and show it with the next frame's SetShownPage, so
// the first frame appears with the second call.
std::vector<graphics::Rgb> SecondShownPage(int (*program)(graphics::Platform&), std::uint8_t key) {
  graphics::HeadlessWindow window;
  std::vector<graphics::Rgb> picture;
  window.AtShownPage(2, [&](graphics::HeadlessWindow& w) {
    picture = w.ShownPicture();
    w.PressKey(key);
  });
  program(window);
  return picture;
}

}  // namespace

std::vector<graphics::Rgb> LifeGameFirstPicture() {
  return SecondShownPage(lifegame::RunLifeGame, graphics::keys::kEscape);
}

std::vector<graphics::Rgb> TrigStudyFirstPicture() {
  return SecondShownPage(trigstudy::RunTrigStudy, ' ');
}

std::vector<graphics::Rgb> FuncPlotFirstPicture() {
  graphics::HeadlessWindow window;
  std::vector<graphics::Rgb> picture;
  window.AtNextKey(1, [&](graphics::HeadlessWindow& w) { picture = w.ShownPicture(); });
  for (int key = 1; key <= 6; ++key) {
    window.AtNextKey(key, [](graphics::HeadlessWindow& w) { w.PressKey(' '); });
  }
  funcplot::RunFuncPlot(window);
  return picture;
}

}  // namespace window_figures
