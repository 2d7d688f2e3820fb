#pragma once

#include "graphics/platform/platform.h"

namespace lifegame {

inline constexpr char kCaption[] = "CONWAY - JOCUL VIETII";

// The game in a window captioned "CONWAY - JOCUL VIETII": the left button toggles the cell under
// the pointer once per press, space steps one generation, the right button held steps one per
// frame, Escape ends. Returns the exit status: 0, or 1 when the window cannot be opened.
int RunLifeGame(graphics::Platform& platform);

}  // namespace lifegame
