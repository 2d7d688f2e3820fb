#pragma once

#include <cstdint>

// The codes the key queue delivers. A key with a character of its own gives that one byte (Latin-1,
// Ctrl+letter 1 to 26); a key without one gives 0 and then its second code below.
namespace graphics::keys {

inline constexpr std::uint8_t kBackspace = 8;
inline constexpr std::uint8_t kTab = 9;
inline constexpr std::uint8_t kEnter = 13;
inline constexpr std::uint8_t kEscape = 27;
inline constexpr std::uint8_t kSpace = 32;

// The first code of a two-code key.
inline constexpr std::uint8_t kTwoCodePrefix = 0;

// Second codes.
inline constexpr std::uint8_t kF1 = 59;  // F1 to F10 are 59 to 68
inline constexpr std::uint8_t kHome = 71;
inline constexpr std::uint8_t kUp = 72;
inline constexpr std::uint8_t kPageUp = 73;
inline constexpr std::uint8_t kLeft = 75;
inline constexpr std::uint8_t kRight = 77;
inline constexpr std::uint8_t kEnd = 79;
inline constexpr std::uint8_t kDown = 80;
inline constexpr std::uint8_t kPageDown = 81;
inline constexpr std::uint8_t kInsert = 82;
inline constexpr std::uint8_t kDelete = 83;
inline constexpr std::uint8_t kAltF1 = 104;  // Alt with F1 to F10 are 104 to 113
inline constexpr std::uint8_t kF11 = 133;
inline constexpr std::uint8_t kF12 = 134;
// Alt+F4, which the window's close box also gives: the user asks the program to end.
inline constexpr std::uint8_t kCloseRequest = 107;

}  // namespace graphics::keys

namespace graphics {

// One whole key: a single code, or 0 followed by the code (twoCodes).
struct KeyCode {
  bool twoCodes = false;
  std::uint8_t code = 0;
  friend bool operator==(const KeyCode&, const KeyCode&) = default;
};

}  // namespace graphics
