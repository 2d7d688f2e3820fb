/*
 * Turns a board into text: a link query with its live cells, their place and the counter, and a
 * spoken count. The query builder narrows the whole-board pattern to the live cells' box before
 * writing the runs.
 */
#include "lifegame/lifegame_link.h"

#include <algorithm>

#include "lifegame/board_pattern.h"
#include "lifegame/rle_writer.h"

namespace lifegame {

std::string ShareQuery(const LifeBoard& board) {
  Pattern pattern = PatternOfBoard(board);
  std::string query = "lifegame";
  if (!pattern.live.empty()) {
    // Each bound starts at the far extreme, so the first live cell replaces it; an empty board
    // skips this.
    std::int32_t left = kBoardSize, top = kBoardSize, right = 0, bottom = 0;
    for (const PatternCell& cell : pattern.live) {
      left = std::min(left, cell.column);
      right = std::max(right, cell.column);
      top = std::min(top, cell.row);
      bottom = std::max(bottom, cell.row);
    }
    pattern.width = right - left + 1;
    pattern.height = bottom - top + 1;
    // Needs the final bounds: with left 10 and top 5, cell (11, 5) becomes (1, 0).
    for (PatternCell& cell : pattern.live) cell = {cell.column - left, cell.row - top};
    query += "&rle=" + RleRuns(pattern, 0) + "&at=" + std::to_string(left) + "," +
             std::to_string(top);
  }
  if (board.generation > 0) query += "&generation-count=" + std::to_string(board.generation);
  return query;
}

std::string StatusText(const LifeBoard& board) {
  int live = 0;
  for (const auto& column : board.cells) live += static_cast<int>(std::count(column.begin(), column.end(), 1));
  return "Generation " + std::to_string(board.generation) + ", " + std::to_string(live) +
         (live == 1 ? " live cell" : " live cells");
}

}  // namespace lifegame
