#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace lifegame {

struct PatternCell {
  std::int32_t column;
  std::int32_t row;
  friend auto operator<=>(const PatternCell&, const PatternCell&) = default;
};

// A Life pattern: the box it was drawn in and its live cells, each relative to the box's top-left
// corner and inside the box, in row order and then column order, each once.
struct Pattern {
  std::int32_t width = 0;
  std::int32_t height = 0;
  std::vector<PatternCell> live;
  friend bool operator==(const Pattern&, const Pattern&) = default;
};

// Why a text is not a pattern; line 0 when no single line is to blame.
struct PatternError {
  std::int32_t line = 0;
  std::string reason;
  friend bool operator==(const PatternError&, const PatternError&) = default;
};

using PatternRead = std::variant<Pattern, PatternError>;

}  // namespace lifegame
