/*
 * Turns a pattern's list of live cells into a board at a given place, and a whole board back into
 * such a list.
 */
#include "lifegame/board_pattern.h"

namespace lifegame {

void StartBoardWith(LifeBoard& board, const Pattern& pattern, BoardPlace place) {
  ResetBoard(board);
  for (const PatternCell& cell : pattern.live) {
    const std::int32_t column = place.column + cell.column;
    const std::int32_t row = place.row + cell.row;
    // Cells beyond an edge are dropped: at place.column -1, pattern column 0 vanishes and column 1
    // lands on 0.
    if (column >= 0 && column < kBoardSize && row >= 0 && row < kBoardSize) {
      TryToggleCell(board, column, row);
    }
  }
  ReleaseToggleLocks(board);
}

Pattern PatternOfBoard(const LifeBoard& board) {
  Pattern pattern{kBoardSize, kBoardSize, {}};
  for (std::int32_t row = 0; row < kBoardSize; ++row) {
    for (std::int32_t column = 0; column < kBoardSize; ++column) {
      // The board is indexed column first, but the list comes out row by row.
      if (board.cells[column][row] == 1) pattern.live.push_back({column, row});
    }
  }
  return pattern;
}

}  // namespace lifegame
