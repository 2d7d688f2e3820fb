#pragma once

#include <string_view>
#include <vector>

#include "graphics/core/key_translation.h"

namespace graphics {

// A browser keydown as the page sees it: `key` is what the key means with the layout and Shift
// ("a", "A", "ArrowUp", "F5", "Dead"), `code` the physical key ("KeyA", "Numpad8").
struct BrowserKeyDown {
  std::string_view key;
  std::string_view code;
  bool ctrl = false;
  bool alt = false;
};

// The press the desktop window would see for the same key. A key whose `key` is one character is
// printable; its unshifted character comes from `code` for letters, digits and the US signs, so
// that Ctrl with a letter gives the same control code as on the desktop.
KeyPress KeyPressOf(const BrowserKeyDown& down);

// The key codes of one keydown, through the same translation as the desktop: the press, then
// its text (the browser gives both in one event), except with Ctrl, where the desktop gets no text.
std::vector<KeyCode> KeyCodesOf(KeyTranslator& translator, const BrowserKeyDown& down);

}  // namespace graphics
