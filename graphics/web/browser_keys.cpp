#include "graphics/web/browser_keys.h"

#include <string>

namespace graphics {
namespace {

struct NamedKey {
  std::string_view name;
  Key key;
};
// Keypad keys need no table of their own: with Num Lock off the browser already names them as the
// editing keys ("ArrowUp" for Numpad8), with it on as their characters.
constexpr NamedKey kNamedKeys[] = {
    {"Escape", Key::kEscape},
    {"Enter", Key::kEnter},
    {"Backspace", Key::kBackspace},
    {"Tab", Key::kTab},
    {"ArrowUp", Key::kUp},
    {"ArrowDown", Key::kDown},
    {"ArrowLeft", Key::kLeft},
    {"ArrowRight", Key::kRight},
    {"Home", Key::kHome},
    {"End", Key::kEnd},
    {"PageUp", Key::kPageUp},
    {"PageDown", Key::kPageDown},
    {"Insert", Key::kInsert},
    {"Delete", Key::kDelete},
    {"F1", Key::kF1},
    {"F2", Key::kF2},
    {"F3", Key::kF3},
    {"F4", Key::kF4},
    {"F5", Key::kF5},
    {"F6", Key::kF6},
    {"F7", Key::kF7},
    {"F8", Key::kF8},
    {"F9", Key::kF9},
    {"F10", Key::kF10},
    {"F11", Key::kF11},
    {"F12", Key::kF12},
};

struct SignKey {
  std::string_view code;
  char character;
};
constexpr SignKey kSignKeys[] = {
    {"Space", ' '},        {"Minus", '-'},          {"Equal", '='},          {"BracketLeft", '['},
    {"BracketRight", ']'}, {"Backslash", '\\'},     {"Semicolon", ';'},      {"Quote", '\''},
    {"Backquote", '`'},    {"Comma", ','},          {"Period", '.'},         {"Slash", '/'},
    {"NumpadDivide", '/'}, {"NumpadMultiply", '*'}, {"NumpadSubtract", '-'}, {"NumpadAdd", '+'},
};

// The number of code points in UTF-8 text, or 0 when it is not exactly one.
bool IsOneCharacter(std::string_view text) {
  if (text.empty()) return false;
  std::size_t count = 0;
  for (char c : text) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return count == 1;
}

char UnshiftedCharacter(const BrowserKeyDown& down) {
  const std::string_view code = down.code;
  if (code.size() == 4 && code.starts_with("Key") && code[3] >= 'A' && code[3] <= 'Z')
    return char(code[3] - 'A' + 'a');
  if (code.size() == 6 && code.starts_with("Digit")) return code[5];
  if (code.size() == 7 && code.starts_with("Numpad") && code[6] >= '0' && code[6] <= '9')
    return code[6];
  for (const SignKey& sign : kSignKeys)
    if (sign.code == code) return sign.character;
  // Another layout's key: its own character, as the desktop's keycode would be.
  const auto first = static_cast<unsigned char>(down.key[0]);
  if (down.key.size() == 1 && first >= ' ' && first < 0x7F) return char(first);
  return '?';
}

}  // namespace

KeyPress KeyPressOf(const BrowserKeyDown& down) {
  KeyPress press;
  press.ctrl = down.ctrl;
  press.alt = down.alt;
  for (const NamedKey& named : kNamedKeys) {
    if (named.name == down.key) {
      press.key = named.key;
      return press;
    }
  }
  if (IsOneCharacter(down.key)) {
    press.key = Key::kPrintable;
    press.character = UnshiftedCharacter(down);
  }
  return press;
}

std::vector<KeyCode> KeyCodesOf(KeyTranslator& translator, const BrowserKeyDown& down) {
  const KeyPress press = KeyPressOf(down);
  std::vector<KeyCode> codes = translator.Press(press);
  if (press.key == Key::kPrintable && !down.ctrl) {
    for (KeyCode code : translator.Text(down.key)) codes.push_back(code);
  }
  for (KeyCode code : translator.EndOfEvents()) codes.push_back(code);
  return codes;
}

}  // namespace graphics
