#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "graphics/core/key_codes.h"

namespace graphics {

// The keys the window tells apart, independent of the window system. A printable key (letters,
// digits, signs, space) carries its unshifted character; modifier keys and unknown keys give
// nothing.
enum class Key : std::uint8_t {
  kIgnored,
  kPrintable,
  kEscape,
  kEnter,
  kBackspace,
  kTab,
  kUp,
  kDown,
  kLeft,
  kRight,
  kHome,
  kEnd,
  kPageUp,
  kPageDown,
  kInsert,
  kDelete,
  kF1,
  kF2,
  kF3,
  kF4,
  kF5,
  kF6,
  kF7,
  kF8,
  kF9,
  kF10,
  kF11,
  kF12,
};

struct KeyPress {
  Key key = Key::kIgnored;
  char character = 0;  // for kPrintable: the key's character without Shift, e.g. 'a', '1', ' '
  bool ctrl = false;
  bool alt = false;
};

// Turns key presses and text input into key codes. The character of a printable key comes from
// the text input that follows its press (it knows Shift, Caps Lock and the keyboard layout), so
// a printable press waits for that text; when anything else comes first, or the window finds no
// more events (EndOfEvents), the press falls back to its own character. Text that stands alone
// (no press waiting) gives its characters too. A character beyond Latin-1 gives '?', so that a
// program waiting for any key still sees the press; a NUL gives nothing, since a lone 0 is the
// first half of a two-code key.
class KeyTranslator {
 public:
  std::vector<KeyCode> Press(const KeyPress& press);
  std::vector<KeyCode> Text(std::string_view utf8);
  // Any other event, or no further event for now: the waiting press gives its own character.
  std::vector<KeyCode> EndOfEvents();
  bool PressWaiting() const { return waiting_.has_value(); }

 private:
  std::optional<char> waiting_;
};

}  // namespace graphics
