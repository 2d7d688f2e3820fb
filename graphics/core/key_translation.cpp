/*
 * Turns window events into key codes, holding back at most one printable press until its text
 * arrives. A new press first releases the held one, text replaces it, and the end of events makes
 * it fall back to its own character. Special keys and Ctrl+letter give their codes at once through
 * a fixed mapping. Callers must queue the returned codes in order and report the end of events, or
 * a held press stays unsent.
 */
#include "graphics/core/key_translation.h"

#include "graphics/core/key_codes.h"
#include "graphics/core/utf8.h"

namespace graphics {
namespace {

KeyCode One(std::uint8_t code) { return {false, code}; }
KeyCode Two(std::uint8_t code) { return {true, code}; }

std::optional<KeyCode> CodeOfKey(const KeyPress& press) {
  switch (press.key) {
    case Key::kEscape:
      return One(keys::kEscape);
    case Key::kEnter:
      return One(keys::kEnter);
    case Key::kBackspace:
      return One(keys::kBackspace);
    case Key::kTab:
      return One(keys::kTab);
    case Key::kUp:
      return Two(keys::kUp);
    case Key::kDown:
      return Two(keys::kDown);
    case Key::kLeft:
      return Two(keys::kLeft);
    case Key::kRight:
      return Two(keys::kRight);
    case Key::kHome:
      return Two(keys::kHome);
    case Key::kEnd:
      return Two(keys::kEnd);
    case Key::kPageUp:
      return Two(keys::kPageUp);
    case Key::kPageDown:
      return Two(keys::kPageDown);
    case Key::kInsert:
      return Two(keys::kInsert);
    case Key::kDelete:
      return Two(keys::kDelete);
    case Key::kF11:
      return Two(keys::kF11);
    case Key::kF12:
      return Two(keys::kF12);
    default:
      break;
  }
  // The range test and the subtraction need kF1 to kF10 to stay consecutive in the enum, as their
  // codes are.
  if (press.key >= Key::kF1 && press.key <= Key::kF10) {
    // Alt with F1 to F10 gives 104 to 113, which makes Alt+F4 the close request 0, 107.
    const int number = int(press.key) - int(Key::kF1);
    return Two(std::uint8_t((press.alt ? keys::kAltF1 : keys::kF1) + number));
  }
  return std::nullopt;
}

}  // namespace

std::vector<KeyCode> KeyTranslator::Press(const KeyPress& press) {
  // The earlier press is released before this one is looked at, which keeps typing order and
  // leaves `waiting_` free for the new character.
  std::vector<KeyCode> codes = EndOfEvents();
  if (press.key == Key::kPrintable) {
    const char c = press.character;
    // A control code needs no layout, so it does not wait for text: 'c' gives 3 and 'z' gives 26.
    if (press.ctrl && c >= 'a' && c <= 'z') {
      codes.push_back(One(std::uint8_t(c - 'a' + 1)));
    } else if (c != 0) {
      waiting_ = c;
    }
  } else if (std::optional<KeyCode> code = CodeOfKey(press)) {
    codes.push_back(*code);
  }
  return codes;
}

std::vector<KeyCode> KeyTranslator::Text(std::string_view utf8) {
  waiting_.reset();  // the text is the waiting press's character, as the layout and Shift make it
  std::vector<KeyCode> codes;
  // The loop has no step of its own; NextCharacter moves `at` past what it read.
  for (std::size_t at = 0; at < utf8.size();) {
    const char32_t point = NextCharacter(utf8, at, MalformedByte::kReplacement);
    // A lone 0 would make the program read the next key's code as the second code of this one.
    if (point == 0) continue;
    // U+00E9 fits one byte and gives 233, while U+20AC does not and gives '?'.
    codes.push_back(One(point < 256 ? std::uint8_t(point) : '?'));
  }
  return codes;
}

std::vector<KeyCode> KeyTranslator::EndOfEvents() {
  if (!waiting_) return {};
  const char c = *waiting_;
  // Cleared before returning, so that one press cannot give its character twice.
  waiting_.reset();
  return {One(std::uint8_t(c))};
}

}  // namespace graphics
