#include "graphics/key_translation.h"

namespace graphics {
namespace {

KeyCode One(std::uint8_t code) { return {false, code}; }
KeyCode Two(std::uint8_t code) { return {true, code}; }

// Code points of UTF-8 text; a malformed sequence counts as one code point beyond Latin-1.
std::vector<char32_t> DecodeUtf8(std::string_view text) {
  constexpr char32_t kMalformed = 0xFFFD;
  std::vector<char32_t> points;
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const int length = lead < 0x80         ? 1
                       : lead >> 5 == 0x6  ? 2
                       : lead >> 4 == 0xE  ? 3
                       : lead >> 3 == 0x1E ? 4
                                           : 0;
    if (length == 0 || i + length > text.size()) {
      points.push_back(kMalformed);
      ++i;
      continue;
    }
    char32_t point = length == 1 ? lead : lead & (0x7F >> length);
    bool wellFormed = true;
    for (int k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      wellFormed = wellFormed && (next & 0xC0) == 0x80;
      point = point << 6 | (next & 0x3F);
    }
    points.push_back(wellFormed ? point : kMalformed);
    i += wellFormed ? length : 1;
  }
  return points;
}

std::optional<KeyCode> CodeOfKey(const KeyPress& press) {
  switch (press.key) {
    case Key::kEscape:
      return One(27);
    case Key::kEnter:
      return One(13);
    case Key::kBackspace:
      return One(8);
    case Key::kTab:
      return One(9);
    case Key::kUp:
      return Two(72);
    case Key::kDown:
      return Two(80);
    case Key::kLeft:
      return Two(75);
    case Key::kRight:
      return Two(77);
    case Key::kHome:
      return Two(71);
    case Key::kEnd:
      return Two(79);
    case Key::kPageUp:
      return Two(73);
    case Key::kPageDown:
      return Two(81);
    case Key::kInsert:
      return Two(82);
    case Key::kDelete:
      return Two(83);
    case Key::kF11:
      return Two(133);
    case Key::kF12:
      return Two(134);
    default:
      break;
  }
  if (press.key >= Key::kF1 && press.key <= Key::kF10) {
    // Alt with F1 to F10 gives 104 to 113, which makes Alt+F4 the close request 0, 107.
    const int number = int(press.key) - int(Key::kF1);
    return Two(std::uint8_t((press.alt ? 104 : 59) + number));
  }
  return std::nullopt;
}

}  // namespace

std::vector<KeyCode> KeyTranslator::Press(const KeyPress& press) {
  std::vector<KeyCode> codes = EndOfEvents();
  if (press.key == Key::kPrintable) {
    const char c = press.character;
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
  for (char32_t point : DecodeUtf8(utf8)) {
    // A lone 0 would make the program read the next key's code as the second code of this one.
    if (point == 0) continue;
    codes.push_back(One(point < 256 ? std::uint8_t(point) : '?'));
  }
  return codes;
}

std::vector<KeyCode> KeyTranslator::EndOfEvents() {
  if (!waiting_) return {};
  const char c = *waiting_;
  waiting_.reset();
  return {One(std::uint8_t(c))};
}

}  // namespace graphics
