/*
 * Checks the share query as exact text and by a round trip: a board becomes a query, the page
 * address reader splits it into arguments, and lifegame's command line parses those into a request
 * whose board must match. The status sentence is checked as text.
 */
#include "lifegame/lifegame_link.h"

#include <gtest/gtest.h>

#include <sstream>
#include <variant>

#include "app/page_address.h"
#include "lifegame/lifegame_command_line.h"

namespace lifegame {
namespace {

// Starts from a reset board, since the cells are toggled rather than set, and puts the counter in
// last.
LifeBoard BoardWith(std::initializer_list<std::pair<int, int>> cells, std::int32_t generation) {
  LifeBoard board;
  ResetBoard(board);
  for (auto [c, r] : cells) TryToggleCell(board, c, r);
  ReleaseToggleLocks(board);
  board.generation = generation;
  return board;
}

// The board the page's address starts lifegame on.
LifeBoard Reopened(const std::string& query) {
  auto command = app::ReadPageAddress(query);
  EXPECT_TRUE(std::holds_alternative<app::PageCommand>(command)) << query;
  std::vector<std::string> words = std::get<app::PageCommand>(command).arguments;
  // These point into words, which must stay alive and unchanged until the parse is done.
  std::vector<char*> pointers;
  for (std::string& word : words) pointers.push_back(word.data());
  LifeGameRequest request;
  std::ostringstream out, err;
  EXPECT_TRUE(app::ParseCommandLine(LifeGameCommandLine(request), pointers, out, err).run)
      << query << ": " << err.str();
  return request.board;
}

TEST(LifeGameShareQuery, NamesTheSmallestBoxOfLiveCellsItsPlaceAndTheCounter) {
  EXPECT_EQ(ShareQuery(BoardWith({}, 0)), "lifegame");
  EXPECT_EQ(ShareQuery(BoardWith({}, 9)), "lifegame&generation-count=9");
  // Columns 10 to 12 and rows 5 to 7 give a 3 by 3 box; cell (11, 5) lies one dead cell in, hence
  // bo.
  EXPECT_EQ(ShareQuery(BoardWith({{11, 5}, {12, 6}, {10, 7}, {11, 7}, {12, 7}}, 7)),
            "lifegame&rle=bo$2bo$3o!&at=10,5&generation-count=7");
}

TEST(LifeGameShareQuery, ReopensTheSameBoardAndCounter) {
  // The four corners make the box the whole board; the last board has generation 0, so its query
  // carries no counter.
  const LifeBoard boards[] = {
      BoardWith({{0, 0}}, 1),
      BoardWith({{0, 0}, {49, 49}, {49, 0}, {0, 49}}, 123456),
      BoardWith({{20, 30}, {21, 30}, {25, 30}, {20, 44}, {3, 38}}, 0),
  };
  for (const LifeBoard& board : boards) {
    const std::string query = ShareQuery(board);
    const LifeBoard reopened = Reopened(query);
    EXPECT_EQ(reopened.cells, board.cells) << query;
    EXPECT_EQ(reopened.shownState, board.shownState) << query;
    EXPECT_EQ(reopened.generation, board.generation) << query;
  }
  LifeBoard full;
  ResetBoard(full);
  for (int c = 0; c < kBoardSize; ++c) {
    for (int r = 0; r < kBoardSize; ++r) {
      // Two of each five rows are live in every column, 1,000 cells in all.
      if ((c * 7 + r * 3) % 5 < 2) TryToggleCell(full, c, r);
    }
  }
  EXPECT_EQ(Reopened(ShareQuery(full)).cells, full.cells);
}

TEST(LifeGameStatusText, CountsTheGenerationAndTheLiveCells) {
  EXPECT_EQ(StatusText(BoardWith({}, 0)), "Generation 0, 0 live cells");
  EXPECT_EQ(StatusText(BoardWith({{3, 4}}, 12)), "Generation 12, 1 live cell");
  EXPECT_EQ(StatusText(BoardWith({{3, 4}, {5, 6}}, 1)), "Generation 1, 2 live cells");
}

}  // namespace
}  // namespace lifegame
