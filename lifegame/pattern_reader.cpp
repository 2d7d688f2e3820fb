/*
 * Picks the reader for a pattern text by its first line that is not blank, then passes that reader
 * the whole text, so that line numbers in errors still count from the top.
 */
#include "lifegame/pattern_reader.h"

#include "lifegame/pattern_lines.h"

namespace lifegame {

namespace {

bool StartsWith(std::string_view text, std::string_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
}

}  // namespace

PatternRead ReadPattern(std::string_view text, std::int32_t maxSide) {
  // The first line with anything on it tells the format apart.
  for (const PatternLine& line : SplitLines(text)) {
    const std::string_view first = TrimBlanks(line.text);
    if (first.empty()) continue;
    // Tested before the plain '#' below, which would otherwise send these files to ReadRle as if
    // they opened with a comment.
    if (StartsWith(first, "#Life")) {
      return PatternError{line.number, "a Life 1.05 or 1.06 file; only .rle and .cells are read"};
    }
    if (first.front() == '#' || LooksLikeRleHeader(first)) return ReadRle(text, maxSide);
    if (first.front() == '!' || first.front() == '.' || first.front() == 'O') {
      return ReadPlaintext(text, maxSide);
    }
    return PatternError{line.number,
                        "not a Life pattern: neither .rle (\"x = ...\" header) nor .cells "
                        "(rows of '.' and 'O')"};
  }
  return PatternError{0, "the file is empty"};
}

}  // namespace lifegame
