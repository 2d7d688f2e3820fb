#pragma once

#include <string_view>

namespace graphics {

// From now on a broken connection to the X server ends the process at once with status 1 and
// one line on stderr naming the window, and an event sent to a window that has gone meanwhile
// is no error. Again with another caption when another window opens.
void EndProcessWhenDisplayLost(std::string_view caption);

// From now on an X error about a wake-up message sent to a window already destroyed is ignored;
// every other X error goes to the handler that was there before.
void IgnoreWakeUpsForGoneWindows();

}  // namespace graphics
