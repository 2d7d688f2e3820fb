/*
 * Checks the rule, the toggles with their locks, and the reset, reading the board's fields
 * directly where a flat index or the counter matters. Start positions come from BoardWith, which
 * toggles cells on one by one. Results come from LiveCells, which also compares the two copies of
 * the cells at every position. Expected patterns pass through Sorted where needed, since vectors
 * compare element by element in order.
 */
#include "lifegame/life_board.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace lifegame {
namespace {

using Cell = std::pair<std::int32_t, std::int32_t>;  // column, row
using Cells = std::vector<Cell>;

// ResetBoard must come before the toggles, since a flip turns -1 into +1 but leaves a zero at
// zero. A cell listed twice stays live, as its lock refuses the second toggle. Releasing the locks
// at the end lets a test toggle the same cells again.
LifeBoard BoardWith(const Cells& live) {
  LifeBoard board;
  ResetBoard(board);
  for (auto [c, r] : live) TryToggleCell(board, c, r);
  ReleaseToggleLocks(board);
  return board;
}

// The live cells in (column, row) order, checking on the way that what the screen would draw
// agrees with the cells the step reads.
Cells LiveCells(const LifeBoard& board) {
  Cells live;
  for (std::int32_t c = 0; c < kBoardSize; ++c) {
    for (std::int32_t r = 0; r < kBoardSize; ++r) {
      EXPECT_EQ(IsShownLive(board, c, r), board.cells[c][r] == 1) << "cell " << c << ", " << r;
      if (board.cells[c][r] == 1) live.emplace_back(c, r);
    }
  }
  return live;
}

Cells Sorted(Cells cells) {
  std::sort(cells.begin(), cells.end());
  return cells;
}

struct Evolution {
  std::string name;
  Cells start;
  Cells afterOne;
  Cells afterTwo;
};

// In the top-left block the corner counts nothing, (1, 0) and (0, 1) count only the corner, and
// (1, 1) counts three, so it alone survives one step and dies in the next. Three along the top
// edge leave (11, 0), which counts the two beside it, and give birth to (11, 1), an inner cell
// that counts all three.
TEST(StepGeneration, PatternsEvolveByConwaysRuleWithTheEdgeRule) {
  const Evolution cases[] = {
      {"empty board", {}, {}, {}},
      {"blinker",
       {{20, 20}, {21, 20}, {22, 20}},
       {{21, 19}, {21, 20}, {21, 21}},
       {{20, 20}, {21, 20}, {22, 20}}},
      {"block",
       {{1, 1}, {2, 1}, {1, 2}, {2, 2}},
       {{1, 1}, {2, 1}, {1, 2}, {2, 2}},
       {{1, 1}, {2, 1}, {1, 2}, {2, 2}}},
      {"block in the top-left corner", {{0, 0}, {1, 0}, {0, 1}, {1, 1}}, {{1, 1}}, {}},
      {"block in the bottom-right corner",
       {{48, 48}, {49, 48}, {48, 49}, {49, 49}},
       {{48, 48}},
       {}},
      {"three along the top edge", {{10, 0}, {11, 0}, {12, 0}}, {{11, 0}, {11, 1}}, {}},
      {"three along the left edge", {{0, 9}, {0, 10}, {0, 11}}, {{0, 10}, {1, 10}}, {}},
      {"three along the bottom edge", {{10, 49}, {11, 49}, {12, 49}}, {{11, 48}, {11, 49}}, {}},
      {"glider",
       {{11, 10}, {12, 11}, {10, 12}, {11, 12}, {12, 12}},
       {{10, 11}, {12, 11}, {11, 12}, {12, 12}, {11, 13}},
       {{12, 11}, {10, 12}, {12, 12}, {11, 13}, {12, 13}}},
  };
  for (const Evolution& pattern : cases) {
    SCOPED_TRACE(pattern.name);
    LifeBoard board = BoardWith(pattern.start);
    StepGeneration(board);
    EXPECT_EQ(LiveCells(board), Sorted(pattern.afterOne));
    StepGeneration(board);
    EXPECT_EQ(LiveCells(board), Sorted(pattern.afterTwo));
    EXPECT_EQ(board.generation, 2);
  }
}

// With eight neighbours counted everywhere, the edge cell would count three and be live after the
// step, whether by survival or birth. Here it counts none of them, so both starts must give 0.
TEST(StepGeneration, EdgeCellIgnoresTheLineInwardOnEveryEdge) {
  struct EdgeCase {
    Cell edgeCell;
    Cells inward;  // the three neighbours one line in from the edge
  };
  const EdgeCase cases[] = {
      {{0, 10}, {{1, 9}, {1, 10}, {1, 11}}},
      {{49, 10}, {{48, 9}, {48, 10}, {48, 11}}},
      {{10, 0}, {{9, 1}, {10, 1}, {11, 1}}},
      {{10, 49}, {{9, 48}, {10, 48}, {11, 48}}},
  };
  for (const EdgeCase& edge : cases) {
    for (bool startsLive : {true, false}) {
      SCOPED_TRACE("edge cell " + std::to_string(edge.edgeCell.first) + ", " +
                   std::to_string(edge.edgeCell.second) + (startsLive ? " live" : " dead"));
      Cells start = edge.inward;
      if (startsLive) start.push_back(edge.edgeCell);
      LifeBoard board = BoardWith(start);
      StepGeneration(board);
      EXPECT_EQ(board.cells[edge.edgeCell.first][edge.edgeCell.second], 0);
    }
  }
}

TEST(StepGeneration, ReadsTheBoardAsToggledSinceTheLastStep) {
  LifeBoard board = BoardWith({{20, 20}, {21, 20}, {22, 20}});
  StepGeneration(board);
  // With the centre gone, (21, 19) and (21, 21) count no live neighbour and the cell between them
  // only two, so nothing lives on.
  ASSERT_TRUE(TryToggleCell(board, 21, 20));  // the blinker's centre dies by hand
  StepGeneration(board);
  EXPECT_EQ(LiveCells(board), Cells{});

  board = BoardWith({{5, 5}, {6, 5}});
  ASSERT_TRUE(TryToggleCell(board, 7, 5));  // a cell made live counts like any other
  StepGeneration(board);
  EXPECT_EQ(LiveCells(board), Sorted({{6, 4}, {6, 5}, {6, 6}}));
}

TEST(StepGeneration, CountsGenerationsWhateverTheBoardHolds) {
  LifeBoard board = BoardWith({});
  for (int k = 1; k <= 5; ++k) {
    StepGeneration(board);
    EXPECT_EQ(board.generation, k);
  }
  board.generation = std::numeric_limits<std::int32_t>::max();
  StepGeneration(board);
  EXPECT_EQ(board.generation, std::numeric_limits<std::int32_t>::min());
}

TEST(ResetBoard, LeavesEveryCellDeadUnlockedAndGenerationZero) {
  LifeBoard board = BoardWith({{3, 4}, {49, 49}});
  // This toggle's lock is not released, and the step keeps it while making the generation 1, so
  // the reset has both to clear.
  TryToggleCell(board, 0, 0);
  StepGeneration(board);
  ResetBoard(board);
  EXPECT_EQ(LiveCells(board), Cells{});
  EXPECT_EQ(board.generation, 0);
  for (std::int32_t i = 0; i < kCellCount; ++i) {
    EXPECT_EQ(board.shownState[i], -1);
    EXPECT_EQ(board.toggleLocks[i], 0);
  }
}

TEST(TryToggleCell, TogglesOncePerLockAndAddressesTheFlatArraysColumnByColumn) {
  LifeBoard board = BoardWith({});
  EXPECT_TRUE(TryToggleCell(board, 1, 2));
  // Column 1, row 2 is entry 1 * 50 + 2 = 52; counted row by row it would be 101.
  EXPECT_EQ(board.shownState[52], 1);
  EXPECT_EQ(board.toggleLocks[52], 1);
  EXPECT_EQ(board.cells[1][2], 1);

  EXPECT_FALSE(TryToggleCell(board, 1, 2));
  EXPECT_TRUE(IsShownLive(board, 1, 2));
  EXPECT_EQ(board.cells[1][2], 1);

  StepGeneration(board);  // the step keeps the lock
  EXPECT_FALSE(TryToggleCell(board, 1, 2));

  ReleaseToggleLocks(board);
  EXPECT_TRUE(TryToggleCell(board, 1, 2));
  EXPECT_TRUE(IsShownLive(board, 1, 2));  // dead after the step, live again now

  EXPECT_TRUE(TryToggleCell(board, 49, 49));
  EXPECT_EQ(board.shownState[2499], 1);
  EXPECT_EQ(LiveCells(board), Sorted({{1, 2}, {49, 49}}));
}

}  // namespace
}  // namespace lifegame
