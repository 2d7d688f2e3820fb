#pragma once

#include "graphics/platform/platform.h"
#include "lifegame/life_board.h"

namespace lifegame {

inline constexpr char kCaption[] = "CONWAY - JOCUL VIETII";

// The game in a window captioned "CONWAY - JOCUL VIETII": the left button toggles the cell under
// the pointer once per press, space steps one generation, the right button held steps one per
// frame, Escape ends. Returns the exit status: 0, or 1 when the window cannot be opened.
int RunLifeGame(graphics::Platform& platform);

// The same game starting from the board as it stands (a pattern, generations already taken);
// when it ends, the board holds the cells as they were at Escape.
int RunLifeGameFrom(graphics::Platform& platform, LifeBoard& board);

}  // namespace lifegame
