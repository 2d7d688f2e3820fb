#pragma once

#include <string_view>

namespace graphics {

// From now on a broken connection to the X server ends the process at once with status 1 and
// one line on stderr naming the window. Again with another caption when another window opens.
void EndProcessWhenDisplayLost(std::string_view caption);

}  // namespace graphics
