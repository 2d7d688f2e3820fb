#pragma once

#include <cstdint>
#include <string_view>

#include "lifegame/pattern.h"

namespace lifegame {

// Reads a Life pattern in either of the community's common formats, told apart by content:
// run-length encoded (comment lines starting with '#', the header "x = m, y = n, rule = B3/S23",
// runs of b, o and $ up to '!') or plaintext (comment lines starting with '!', then rows of '.'
// and 'O'). Any bytes give a pattern or an error naming the line, in time linear in the text; a
// pattern wider or taller than maxSide is an error, found before any cell is stored.
PatternRead ReadPattern(std::string_view text, std::int32_t maxSide);

// The two readers on their own, for text already known to be in their format.
PatternRead ReadRle(std::string_view text, std::int32_t maxSide);
PatternRead ReadPlaintext(std::string_view text, std::int32_t maxSide);

// RLE text as above, or its runs alone ("bo$2bo$3o!"), whose box is then as wide as the longest
// row and as tall as the rows down to the last run of cells.
PatternRead ReadRleOrRuns(std::string_view text, std::int32_t maxSide);

}  // namespace lifegame
