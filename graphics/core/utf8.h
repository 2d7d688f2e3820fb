#pragma once

#include <cstddef>
#include <string_view>

namespace graphics {

// What a byte that does not start a well-formed sequence (stray continuation, truncated, overlong,
// surrogate or beyond U+10FFFF) stands for. Text to draw keeps it as its Latin-1 character, so any
// bytes give some text; typed text, which a keyboard never sends malformed, marks it U+FFFD.
enum class MalformedByte { kLatin1, kReplacement };

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

// Takes the next character of bytes that are meant as UTF-8 and advances `at` past it; a byte
// that does not start a well-formed sequence is one character, as the rule says.
inline char32_t NextCharacter(std::string_view bytes, std::size_t& at,
                              MalformedByte rule = MalformedByte::kLatin1) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
  const unsigned char lead = byte(at);
  int extra = 0;
  char32_t value = lead;
  char32_t smallest = 0;
  if (lead >= 0xC2 && lead <= 0xDF) {
    extra = 1, value = lead & 0x1F, smallest = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    extra = 2, value = lead & 0x0F, smallest = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    extra = 3, value = lead & 0x07, smallest = 0x10000;
  }
  const auto malformed = [&] {
    ++at;
    return rule == MalformedByte::kLatin1 || lead < 0x80 ? char32_t(lead) : kReplacementCharacter;
  };
  if (extra == 0 || at + extra >= bytes.size()) return malformed();
  for (int i = 1; i <= extra; ++i) {
    const unsigned char next = byte(at + i);
    if ((next & 0xC0) != 0x80) return malformed();
    value = (value << 6) | (next & 0x3F);
  }
  if (value < smallest || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
    return malformed();
  }
  at += extra + 1;
  return value;
}

}  // namespace graphics
