/*
 * Cuts pattern text into numbered lines and turns bytes of it into text that error messages can
 * quote. SplitLines and TrimBlanks give views into the caller's text, so that text must outlive
 * them.
 */
#include "lifegame/pattern_lines.h"

#include <cstdio>

namespace lifegame {

std::vector<PatternLine> SplitLines(std::string_view text) {
  std::vector<PatternLine> lines;
  std::size_t start = 0;
  std::int32_t number = 1;
  while (start < text.size()) {
    std::size_t end = start;
    while (end < text.size() && text[end] != '\n' && text[end] != '\r') ++end;
    lines.push_back({number++, text.substr(start, end - start)});
    // A "\r\n" pair counts as one line end; without this step each line of a DOS file would be
    // followed by an empty one and the numbers would drift.
    if (end < text.size() && text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n') {
      ++end;
    }
    start = end + 1;
  }
  return lines;
}

bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == '\r' || c == '\n';
}

std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

bool LooksLikeRleHeader(std::string_view line) {
  if (line.empty() || (line.front() != 'x' && line.front() != 'X')) return false;
  const std::string_view rest = TrimBlanks(line.substr(1));
  return !rest.empty() && rest.front() == '=';
}

std::string ShowByte(char c) {
  // A plain char may be signed; without the cast, 0xFF could reach the hex format as a negative
  // int.
  const auto byte = static_cast<unsigned char>(c);
  if (byte >= 0x21 && byte <= 0x7e) return std::string("'") + c + "'";
  char hex[8];
  std::snprintf(hex, sizeof hex, "0x%02X", byte);
  return hex;
}

std::string ShowText(std::string_view text) {
  constexpr std::size_t kShown = 40;
  std::string shown = "'";
  for (const char c : text.substr(0, kShown)) {
    const auto byte = static_cast<unsigned char>(c);
    shown += (byte >= 0x20 && byte <= 0x7e) ? c : '?';
  }
  return shown + (text.size() > kShown ? "...'" : "'");
}

}  // namespace lifegame
