/*
 * Works out where a pattern's box goes on the board, from its size or from a text, and whether it
 * fits there. ParsePlace checks the corner alone, so a parsed place still has to pass
 * WhyNotFitting before the pattern is put down.
 */
#include "lifegame/pattern_placement.h"

#include <algorithm>
#include <optional>

#include "lifegame/cell_geometry.h"
#include "lifegame/pattern_lines.h"

namespace lifegame {

namespace {

std::optional<std::int32_t> ParseCell(std::string_view text) {
  // Two digits at most keep the value below 100, and an empty side, as in "5,", is refused; "07"
  // passes as 7.
  if (text.empty() || text.size() > 2) return std::nullopt;
  std::int32_t value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  if (value >= kBoardSize) return std::nullopt;
  return value;
}

}  // namespace

BoardPlace CentredPlace(const Pattern& pattern) {
  // A 3 by 3 pattern goes to column (50 - 3) / 2 = 23 and, with 37 whole rows, row 17; max keeps a
  // taller one from a negative row.
  return {std::max(0, (kBoardSize - pattern.width) / 2),
          std::max(0, (kWholeRowsShown - pattern.height) / 2)};
}

std::variant<BoardPlace, std::string> ParsePlace(std::string_view text) {
  const std::size_t comma = text.find(',');
  if (comma != std::string_view::npos) {
    const auto column = ParseCell(text.substr(0, comma));
    const auto row = ParseCell(text.substr(comma + 1));
    if (column && row) return BoardPlace{*column, *row};
  }
  return ShowText(text) + " is not COLUMN,ROW (whole numbers from 0 to " +
         std::to_string(kBoardSize - 1) + ")";
}

std::string WhyNotFitting(const Pattern& pattern, BoardPlace place) {
  const std::string size = std::to_string(pattern.width) + " by " + std::to_string(pattern.height);
  const std::string at = std::to_string(place.column) + "," + std::to_string(place.row);
  const std::string last = std::to_string(kBoardSize - 1);
  if (place.column + pattern.width > kBoardSize) {
    return "the pattern (" + size + " cells) placed at " + at +
           " runs past the board's last column, " + last;
  }
  if (place.row + pattern.height > kBoardSize) {
    return "the pattern (" + size + " cells) placed at " + at +
           " runs past the board's last row, " + last;
  }
  return "";
}

}  // namespace lifegame
