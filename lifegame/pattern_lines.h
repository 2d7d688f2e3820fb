#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace lifegame {

// One line of a pattern file, numbered from 1, without its line end.
struct PatternLine {
  std::int32_t number;
  std::string_view text;
};

// Splits at "\n", "\r\n" and a lone "\r", the line ends of Unix, DOS and old Mac files.
std::vector<PatternLine> SplitLines(std::string_view text);

// Spaces, tabs and the other ASCII white space.
bool IsBlank(char c);
std::string_view TrimBlanks(std::string_view text);

// "x" then optional blanks and "=", at the start of the line: an RLE header.
bool LooksLikeRleHeader(std::string_view line);

// A byte as an error message shows it: printable ASCII in quotes, anything else in hex.
std::string ShowByte(char c);

// Text from a file as an error message quotes it: at most 40 bytes, each outside printable
// ASCII as '?', so that a message stays one harmless line.
std::string ShowText(std::string_view text);

}  // namespace lifegame
