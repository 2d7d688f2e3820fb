// The site's module: the three programs, each run over the tab's canvas window on the page's
// request. A program that ends returns its status to the page, which offers to start it again.
#include <emscripten.h>

#include "funcplot/funcplot_screen.h"
#include "graphics/web/web_window.h"
#include "lifegame/lifegame_screen.h"
#include "trigstudy/trigstudy_screen.h"

extern "C" EMSCRIPTEN_KEEPALIVE int tg_run(int program) {
  graphics::Platform& window = graphics::TheWebWindow();
  switch (program) {
    case 0:
      return lifegame::RunLifeGame(window);
    case 1:
      return trigstudy::RunTrigStudy(window);
    case 2:
      return funcplot::RunFuncPlot(window);
    default:
      return 2;
  }
}
