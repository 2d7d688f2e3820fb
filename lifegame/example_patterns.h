#pragma once

#include <optional>
#include <string>
#include <string_view>

// The classic patterns of lifegame/patterns/, built into the program so that they can be named
// without a path, and opened in a page, which has no files.
namespace lifegame {

// The text of the example pattern of that name (its file name without extension, such as
// "glider" or "gosper-glider-gun"), or nothing.
std::optional<std::string_view> ExamplePatternText(std::string_view name);

// The names, in alphabetical order, comma-separated: "beacon, blinker, ...".
std::string ExamplePatternNames();

}  // namespace lifegame
