#pragma once

#include "graphics/platform/platform.h"
#include "lifegame/life_board.h"

namespace lifegame {

inline constexpr char kCaption[] = "CONWAY - JOCUL VIETII";

// The game in a window captioned "CONWAY - JOCUL VIETII": the left button toggles the cell under
// the pointer once per press, space steps one generation, the right button held steps one per
// frame, Escape ends. Returns the exit status: 0, or 1 when the window cannot be opened.
int RunLifeGame(graphics::Platform& platform);

// The same game over a board that the caller keeps: it starts from the board as it stands (a
// pattern, generations already taken), and when it ends the board holds the cells as they were at
// Escape. Run takes the platform alone, as the browser build's Asyncify list expects of every
// function that a program's turn can be inside.
class LifeGameOnBoard {
 public:
  explicit LifeGameOnBoard(LifeBoard& board) : board_(board) {}
  int Run(graphics::Platform& platform);

 private:
  LifeBoard& board_;
};

}  // namespace lifegame
