/*
 * Runs RunFuncPlot in an SDL window and exits with that call's result.
 */
#include "graphics/sdl_window.h"
#include "plot/funcplot_screen.h"

int main() { return graphics::RunInSdlWindow(funcplot::RunFuncPlot); }
