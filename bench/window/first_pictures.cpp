#include "bench/window/first_pictures.h"

#include "graphics/headless_window.h"
#include "life/life_screen.h"
#include "plot/funcplot_screen.h"
#include "trig/trig_study.h"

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

std::vector<graphics::Rgb> LifeGameFirstPicture() { return SecondShownPage(life::RunLifeGame, 27); }

std::vector<graphics::Rgb> TrigStudyFirstPicture() {
  return SecondShownPage(trig::RunTrigStudy, ' ');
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
