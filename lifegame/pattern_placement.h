#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "lifegame/pattern.h"

namespace lifegame {

// Where a pattern's top-left corner goes on the board.
struct BoardPlace {
  std::int32_t column;
  std::int32_t row;
  friend bool operator==(const BoardPlace&, const BoardPlace&) = default;
};

// Centred across the board's columns and down the rows the window shows whole, rows 0 to 36,
// halves rounded toward the top left; a pattern taller than those rows starts at row 0.
BoardPlace CentredPlace(const Pattern& pattern);

// "COLUMN,ROW", two whole numbers from 0 to 49; otherwise the reason.
std::variant<BoardPlace, std::string> ParsePlace(std::string_view text);

// Why the pattern's box does not fit on the board at the place, or "" when it does.
std::string WhyNotFitting(const Pattern& pattern, BoardPlace place);

}  // namespace lifegame
