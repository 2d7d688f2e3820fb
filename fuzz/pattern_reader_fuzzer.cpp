// Any bytes as a pattern file. ReadPattern gives either an error naming a line of the text (or
// none) with a one-line reason, or a pattern no larger than the board whose live cells lie in its
// box, once each, in reading order. Writing that pattern as RLE and reading it back gives it
// again, and placed centred it fits and brings exactly its cells to life.
#include <cstdint>
#include <string_view>
#include <variant>

#include "fuzz/require.h"
#include "lifegame/board_pattern.h"
#include "lifegame/pattern_reader.h"
#include "lifegame/rle_writer.h"

namespace {

using lifegame::Pattern;
using lifegame::PatternCell;

// Lines as the reader counts them: "\n", "\r\n" and a lone "\r" each end one.
std::int64_t LineCount(std::string_view text) {
  std::int64_t lines = 1;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\n' || (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n'))) {
      ++lines;
    }
  }
  return lines;
}

bool InReadingOrder(const PatternCell& before, const PatternCell& after) {
  return before.row < after.row || (before.row == after.row && before.column < after.column);
}

void CheckPattern(const Pattern& pattern) {
  fuzz::Require(pattern.width >= 0 && pattern.width <= lifegame::kBoardSize &&
                    pattern.height >= 0 && pattern.height <= lifegame::kBoardSize,
                "the pattern is no larger than the board");
  for (std::size_t i = 0; i < pattern.live.size(); ++i) {
    const PatternCell& cell = pattern.live[i];
    fuzz::Require(cell.column >= 0 && cell.column < pattern.width && cell.row >= 0 &&
                      cell.row < pattern.height,
                  "each live cell lies in the box");
    fuzz::Require(i == 0 || InReadingOrder(pattern.live[i - 1], cell),
                  "live cells come once each, in reading order");
  }
  const lifegame::PatternRead again =
      lifegame::ReadPattern(lifegame::WriteRle(pattern, "again"), lifegame::kBoardSize);
  fuzz::Require(std::holds_alternative<Pattern>(again) && std::get<Pattern>(again) == pattern,
                "the pattern written as RLE reads back the same");

  const lifegame::BoardPlace place = lifegame::CentredPlace(pattern);
  fuzz::Require(lifegame::WhyNotFitting(pattern, place).empty(), "a centred pattern fits");
  lifegame::LifeBoard board;
  lifegame::StartBoardWith(board, pattern, place);
  std::size_t live = 0;
  for (const auto& column : board.cells) {
    for (const std::int32_t cell : column) live += cell == 1;
  }
  fuzz::Require(live == pattern.live.size(), "the board holds exactly the pattern's cells");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const lifegame::PatternRead read = lifegame::ReadPattern(text, lifegame::kBoardSize);
  if (const auto* error = std::get_if<lifegame::PatternError>(&read)) {
    fuzz::Require(error->line >= 0 && error->line <= LineCount(text),
                  "an error names a line of the text");
    fuzz::Require(
        !error->reason.empty() && error->reason.find_first_of("\r\n") == std::string::npos,
        "an error has a reason of one line");
  } else {
    CheckPattern(std::get<Pattern>(read));
  }
  return 0;
}
