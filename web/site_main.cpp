// The site's module: the three programs, each run over the tab's canvas window on the page's
// request. A program that ends returns its status to the page, which offers to start it again.
#include <emscripten.h>

#include <iterator>

#include "funcplot/funcplot_screen.h"
#include "graphics/web/web_window.h"
#include "lifegame/lifegame_screen.h"
#include "trigstudy/trigstudy_screen.h"

namespace {

// The programs in the page's order. Called through this table, each stays a function of its own,
// which web/asyncify_only.json names by its one parameter, the platform.
constexpr int (*kPrograms[])(graphics::Platform&) = {
    lifegame::RunLifeGame,
    trigstudy::RunTrigStudy,
    funcplot::RunFuncPlot,
};

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE int tg_run(int program) {
  if (program < 0 || program >= int(std::size(kPrograms))) return 2;
  return kPrograms[program](graphics::TheWebWindow());
}
