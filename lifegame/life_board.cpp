/*
 * Changes the board in place by toggles and steps. TryToggleCell and StepGeneration write the grid
 * of 1s and 0s and the flat +1 or -1 array together, so the count and the picture agree. A new
 * board must go through ResetBoard first: its shownState starts as zeros, and a change of sign
 * leaves a zero at zero.
 */
#include "lifegame/life_board.h"

namespace lifegame {

namespace {

constexpr std::int32_t kLast = kBoardSize - 1;

std::int32_t FlatIndex(std::int32_t column, std::int32_t row) { return column * kBoardSize + row; }

// From 1 to 48, so that index - 1 and index + 1 both stay on the board.
bool IsInner(std::int32_t index) { return index >= 1 && index <= kLast - 1; }

// Neighbours along the board's edges only: an edge cell sees its two neighbours on the edge line,
// never the line inward, and a corner sees nothing.
std::int32_t CountNeighbours(const LifeBoard& board, std::int32_t c, std::int32_t r) {
  const auto& cells = board.cells;
  std::int32_t count = 0;
  if (IsInner(c)) count += cells[c - 1][r] + cells[c + 1][r];
  if (IsInner(r)) count += cells[c][r - 1] + cells[c][r + 1];
  // The cell (0, 10) gets here with only (0, 9) and (0, 11) counted, and its column 0 keeps the
  // diagonals out.
  if (IsInner(c) && IsInner(r)) {
    count += cells[c - 1][r - 1] + cells[c + 1][r - 1] + cells[c - 1][r + 1] + cells[c + 1][r + 1];
  }
  return count;
}

std::int32_t NextState(std::int32_t present, std::int32_t neighbours) {
  if (present == 1) return (neighbours == 2 || neighbours == 3) ? 1 : 0;
  return neighbours == 3 ? 1 : 0;
}

}  // namespace

void ResetBoard(LifeBoard& board) {
  for (auto& column : board.cells) column.fill(0);
  for (auto& column : board.nextCells) column.fill(0);
  board.shownState.fill(-1);
  board.toggleLocks.fill(0);
  board.generation = 0;
}

bool IsShownLive(const LifeBoard& board, std::int32_t column, std::int32_t row) {
  return board.shownState[FlatIndex(column, row)] == 1;
}

bool TryToggleCell(LifeBoard& board, std::int32_t column, std::int32_t row) {
  const std::int32_t index = FlatIndex(column, row);
  if (board.toggleLocks[index] == 1) return false;
  board.toggleLocks[index] = 1;
  board.shownState[index] = -board.shownState[index];
  board.cells[column][row] = 1 - board.cells[column][row];
  return true;
}

void ReleaseToggleLocks(LifeBoard& board) { board.toggleLocks.fill(0); }

void StepGeneration(LifeBoard& board) {
  // The counter wraps to negative after 2^31 steps instead of overflowing.
  board.generation = static_cast<std::int32_t>(static_cast<std::uint32_t>(board.generation) + 1u);
  // The first pass reads only the old grid; writing into cells here would make later cells count
  // neighbours already a generation on.
  for (std::int32_t r = 0; r < kBoardSize; ++r) {
    for (std::int32_t c = 0; c < kBoardSize; ++c) {
      board.nextCells[c][r] = NextState(board.cells[c][r], CountNeighbours(board, c, r));
    }
  }
  for (std::int32_t c = 0; c < kBoardSize; ++c) {
    for (std::int32_t r = 0; r < kBoardSize; ++r) {
      board.cells[c][r] = board.nextCells[c][r];
      board.shownState[FlatIndex(c, r)] = board.cells[c][r] == 1 ? 1 : -1;
    }
  }
}

}  // namespace lifegame
