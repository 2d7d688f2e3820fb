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

}  // namespace lifegame
