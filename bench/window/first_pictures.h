#pragma once

#include <vector>

#include "graphics/core/palette.h"

namespace window_figures {

// The first complete picture each program shows when no input has reached it, drawn in the
// headless window: the first frame of lifegame and trigstudy, the first slide of funcplot.
std::vector<graphics::Rgb> LifeGameFirstPicture();
std::vector<graphics::Rgb> TrigStudyFirstPicture();
std::vector<graphics::Rgb> FuncPlotFirstPicture();

}  // namespace window_figures
