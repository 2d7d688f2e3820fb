#pragma once

#include "graphics/platform/platform.h"

namespace trigstudy {

inline constexpr char kCaption[] = "STUDIU TRIGONOMETRIE";

// The trigonometry study: the unit circle, the cosine and sine curves and the angle chosen by the
// pointer's x, redrawn every frame until a key code waits. Returns 0, or 1 when the window
// cannot be opened.
int RunTrigStudy(graphics::Platform& platform);

}  // namespace trigstudy
