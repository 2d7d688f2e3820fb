#include "graphics/web/browser_keys.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace graphics {
namespace {

struct Case {
  BrowserKeyDown down;
  std::vector<KeyCode> codes;
};

KeyCode One(std::uint8_t code) { return {false, code}; }
KeyCode Two(std::uint8_t code) { return {true, code}; }

// Each keydown alone, as the desktop's translation gives the same key.
TEST(BrowserKeys, EachKeyGivesTheDesktopsCodes) {
  const std::vector<Case> cases = {
      {{"a", "KeyA"}, {One('a')}},
      {{"A", "KeyA"}, {One('A')}},               // Shift, or Caps Lock
      {{"a", "KeyA", true}, {One(1)}},           // Ctrl+A
      {{"z", "KeyZ", true, true}, {One(26)}},    // Ctrl+Alt+Z
      {{"a", "KeyA", false, true}, {One('a')}},  // Alt+A
      {{"!", "Digit1"}, {One('!')}},
      {{"1", "Digit1", true}, {One('1')}},  // Ctrl with a digit: no text, its own key
      {{" ", "Space"}, {One(' ')}},
      {{"é", "Quote"}, {One(0xE9)}},        // Latin-1 from another layout
      {{"€", "KeyE"}, {One('?')}},          // beyond Latin-1
      {{"8", "Numpad8"}, {One('8')}},       // Num Lock on
      {{"ArrowUp", "Numpad8"}, {Two(72)}},  // Num Lock off
      {{"Clear", "Numpad5"}, {}},
      {{"*", "NumpadMultiply"}, {One('*')}},
      {{"Escape", "Escape"}, {One(27)}},
      {{"Enter", "NumpadEnter"}, {One(13)}},
      {{"Backspace", "Backspace"}, {One(8)}},
      {{"Tab", "Tab"}, {One(9)}},
      {{"ArrowDown", "ArrowDown"}, {Two(80)}},
      {{"ArrowLeft", "ArrowLeft"}, {Two(75)}},
      {{"ArrowRight", "ArrowRight"}, {Two(77)}},
      {{"Home", "Home"}, {Two(71)}},
      {{"End", "End"}, {Two(79)}},
      {{"PageUp", "PageUp"}, {Two(73)}},
      {{"PageDown", "PageDown"}, {Two(81)}},
      {{"Insert", "Insert"}, {Two(82)}},
      {{"Delete", "Delete"}, {Two(83)}},
      {{"F1", "F1"}, {Two(59)}},
      {{"F10", "F10"}, {Two(68)}},
      {{"F4", "F4", false, true}, {Two(107)}},  // Alt+F4: the close request
      {{"F11", "F11"}, {Two(133)}},
      {{"F12", "F12"}, {Two(134)}},
      {{"Shift", "ShiftLeft"}, {}},
      {{"Control", "ControlLeft", true}, {}},
      {{"Dead", "BracketLeft"}, {}},  // a dead key waits for the next
      {{"Unidentified", ""}, {}},
  };
  for (const Case& c : cases) {
    KeyTranslator translator;
    EXPECT_EQ(KeyCodesOf(translator, c.down), c.codes)
        << "key \"" << c.down.key << "\", code " << c.down.code << (c.down.ctrl ? ", Ctrl" : "")
        << (c.down.alt ? ", Alt" : "");
  }
}

// Auto-repeat gives repeated keydowns: each one gives its codes again, nothing is held back.
TEST(BrowserKeys, RepeatedKeydownsEachGiveTheirCodes) {
  KeyTranslator translator;
  for (int k = 0; k < 3; ++k)
    EXPECT_EQ(KeyCodesOf(translator, {"x", "KeyX"}), std::vector{One('x')});
  EXPECT_FALSE(translator.PressWaiting());
}

}  // namespace
}  // namespace graphics
