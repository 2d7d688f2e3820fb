#pragma once

#include <array>
#include <cstdint>

namespace lifegame {

inline constexpr std::int32_t kBoardSize = 50;
inline constexpr std::int32_t kCellCount = kBoardSize * kBoardSize;

// The whole state of the game apart from the screen. A cell is (column, row), each 0 to 49, with
// column 0 at the left and row 0 at the top. The flat arrays run column by column: the cell
// (c, r) is at index c * 50 + r.
//
// The cells are kept twice, and the two always agree: the rule counts neighbours in the grid of
// 1s and 0s, where a sum is the count, while the screen reads shownState, one flat entry a cell
// with +1 or -1, where a click's toggle is a change of sign. The step writes both; a toggle flips
// both.
struct LifeBoard {
  // [column][row]: 1 live, 0 dead.
  std::array<std::array<std::int32_t, kBoardSize>, kBoardSize> cells{};
  // The step's next generation, copied into cells once every cell is counted.
  std::array<std::array<std::int32_t, kBoardSize>, kBoardSize> nextCells{};
  // What the screen draws: +1 live, -1 dead.
  std::array<std::int32_t, kCellCount> shownState{};
  // 1: toggled during this pointer press, so that a drag switches each cell once.
  std::array<std::int32_t, kCellCount> toggleLocks{};
  // Steps taken since the reset.
  std::int32_t generation = 0;
};

// Every cell dead and unlocked, generation 0.
void ResetBoard(LifeBoard& board);

// True when the screen should draw the cell as live.
bool IsShownLive(const LifeBoard& board, std::int32_t column, std::int32_t row);

// Flips an unlocked cell and locks it, returning true; a locked cell is left alone (false).
bool TryToggleCell(LifeBoard& board, std::int32_t column, std::int32_t row);

// Lets every cell be toggled again.
void ReleaseToggleLocks(LifeBoard& board);

// One generation of Conway's rule: birth on exactly 3 counted neighbours, survival on 2 or 3.
// A cell on the left or right edge counts only the cells above and below it, one on the top or
// bottom edge only those beside it, and a corner counts none. Locks are left as they are.
void StepGeneration(LifeBoard& board);

}  // namespace lifegame
