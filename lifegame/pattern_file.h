#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "lifegame/pattern.h"

namespace lifegame {

// Pattern files larger than this are refused unread: a pattern of the 50 by 50 board takes a
// few kilobytes, even with long comments.
inline constexpr long kPatternFileLimit = 1 << 20;

// The pattern in a regular file, read by ReadPattern for the board; otherwise one line naming
// the file, the line where there is one, and the reason: "gun.rle: line 4: ...". A device, a
// pipe or a directory is refused before anything is read from it.
std::variant<Pattern, std::string> LoadPatternFile(const std::string& path);

}  // namespace lifegame
