#pragma once

#include <string>
#include <string_view>

#include "lifegame/pattern.h"

namespace lifegame {

// The pattern as run-length encoded text: a "#C" line with the comment when there is one, the
// header with the pattern's box and rule B3/S23, then the runs in lines of at most 70 characters,
// a run never split, ending in '!'. Cells outside the box are left out; ReadRle gives the same
// pattern back.
std::string WriteRle(const Pattern& pattern, std::string_view comment);

// The runs alone, from the first run to '!', in lines of at most lineLength characters each
// ending in a line break, or all on one line without a break when lineLength is 0.
std::string RleRuns(const Pattern& pattern, std::size_t lineLength);

}  // namespace lifegame
