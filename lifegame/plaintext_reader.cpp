#include <algorithm>
#include <string>

#include "lifegame/pattern_lines.h"
#include "lifegame/pattern_reader.h"

namespace lifegame {

// Rows of '.' (dead) and 'O' (live), one per line, an empty line an empty row; lines starting
// with '!' are comments. The box is as wide as the longest row and ends at the last row with
// anything on it.
PatternRead ReadPlaintext(std::string_view text, std::int32_t maxSide) {
  Pattern pattern;
  std::int64_t row = 0;
  for (const PatternLine& line : SplitLines(text)) {
    if (!line.text.empty() && line.text.front() == '!') continue;
    std::string_view cells = line.text;
    while (!cells.empty() && IsBlank(cells.back())) cells.remove_suffix(1);
    if (!cells.empty()) {
      if (cells.size() > static_cast<std::size_t>(maxSide)) {
        return PatternError{line.number, "a row of " + std::to_string(cells.size()) +
                                             " cells; the board is " + std::to_string(maxSide) +
                                             " wide"};
      }
      if (row >= maxSide) {
        return PatternError{line.number, "more than " + std::to_string(maxSide) +
                                             " rows; the board is " + std::to_string(maxSide) +
                                             " high"};
      }
      for (std::size_t k = 0; k < cells.size(); ++k) {
        if (cells[k] == 'O') {
          pattern.live.push_back({static_cast<std::int32_t>(k), static_cast<std::int32_t>(row)});
        } else if (cells[k] != '.') {
          return PatternError{line.number, "unexpected " + ShowByte(cells[k]) + " in column " +
                                               std::to_string(k + 1) +
                                               "; rows hold only '.' and 'O'"};
        }
      }
      pattern.width = std::max(pattern.width, static_cast<std::int32_t>(cells.size()));
      pattern.height = static_cast<std::int32_t>(row + 1);
    }
    ++row;
  }
  return pattern;
}

}  // namespace lifegame
