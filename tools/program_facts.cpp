// Prints facts of the programs for the shell scripts in tools/, so that they never restate them:
//   program_facts caption <lifegame|trigstudy|funcplot>   the window's caption
//   program_facts cell-middles                            the middle pixel of lifegame's rows that
//                                                         the window shows whole, one per line
#include <cstdio>
#include <string_view>

#include "funcplot/funcplot_screen.h"
#include "lifegame/cell_geometry.h"
#include "lifegame/lifegame_screen.h"
#include "trigstudy/trigstudy_screen.h"

int main(int argc, char** argv) {
  const std::string_view what = argc > 1 ? argv[1] : "";
  const std::string_view program = argc > 2 ? argv[2] : "";
  if (what == "caption" && argc == 3) {
    const char* caption = program == "lifegame"    ? lifegame::kCaption
                          : program == "trigstudy" ? trigstudy::kCaption
                          : program == "funcplot"  ? funcplot::kCaption
                                                   : nullptr;
    if (caption) {
      std::printf("%s\n", caption);
      return 0;
    }
  } else if (what == "cell-middles" && argc == 2) {
    for (int row = 0; row < lifegame::kWholeRowsShown; ++row) {
      std::printf("%d\n", lifegame::CellMiddle(row));
    }
    return 0;
  }
  std::fprintf(stderr,
               "usage: program_facts caption <lifegame|trigstudy|funcplot> | cell-middles\n");
  return 2;
}
