#pragma once

#include <cstddef>
#include <string_view>

namespace graphics {

// Takes the next character of bytes that are meant as UTF-8 and advances `at` past it. A byte
// that does not start a well-formed sequence (stray continuation, truncated, overlong, surrogate
// or beyond U+10FFFF) is read as one Latin-1 character, so any bytes give some text.
inline char32_t NextCharacter(std::string_view bytes, std::size_t& at) {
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
  if (extra == 0 || at + extra >= bytes.size()) {
    ++at;
    return lead;
  }
  for (int i = 1; i <= extra; ++i) {
    const unsigned char next = byte(at + i);
    if ((next & 0xC0) != 0x80) {
      ++at;
      return lead;
    }
    value = (value << 6) | (next & 0x3F);
  }
  if (value < smallest || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
    ++at;
    return lead;
  }
  at += extra + 1;
  return value;
}

}  // namespace graphics
