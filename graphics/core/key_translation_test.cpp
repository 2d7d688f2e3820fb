/*
 * Feeds sequences of window events to a translator and compares the resulting queue bytes with the
 * expected ones. A table pairs each event list with its codes, and a helper plays the list through
 * a fresh translator, so no waiting press carries over between cases. A separate test looks at the
 * waiting state itself. The helper does not end the events on its own, so a case that needs the
 * fallback must list that event.
 */
#include "graphics/core/key_translation.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

namespace graphics {
namespace {

// An empty tag that lets the end of events stand in the same list as presses and text.
struct EndOfEvents {};
using Event = std::variant<KeyPress, std::string, EndOfEvents>;

// The character is the unshifted one; a shifted case puts the shifted character in the text that
// follows.
KeyPress Printable(char c, bool ctrl = false) { return {Key::kPrintable, c, ctrl, false}; }
KeyPress Plain(Key key, bool alt = false) { return {key, 0, false, alt}; }

// The queue's bytes, 0 first for a two-code key, for a sequence of events fed in order.
std::vector<int> CodesOf(const std::vector<Event>& events) {
  KeyTranslator translator;
  std::vector<int> bytes;
  for (const Event& event : events) {
    std::vector<KeyCode> codes;
    // The variant holds exactly one alternative, so just one of these three tests succeeds for
    // each event.
    if (auto* press = std::get_if<KeyPress>(&event)) codes = translator.Press(*press);
    if (auto* text = std::get_if<std::string>(&event)) codes = translator.Text(*text);
    if (std::holds_alternative<EndOfEvents>(event)) codes = translator.EndOfEvents();
    for (KeyCode code : codes) {
      // The prefix is written out here because the translator marks a two-code key with a flag,
      // not with a 0 byte.
      if (code.twoCodes) bytes.push_back(0);
      bytes.push_back(code.code);
    }
  }
  return bytes;
}

// The name describes the rule under test and is printed when the case fails.
struct Case {
  const char* name;
  std::vector<Event> events;
  std::vector<int> codes;
};

TEST(KeyTranslation, SequencesOfEventsGiveTheirCodes) {
  // In the case of a next press before the text, 'q' waits, the press of 'w' releases it as 113,
  // and the text "w" then gives 119. The bytes C3 A9 are the UTF-8 form of U+00E9, hence 233. The
  // string holding a NUL is built with its length, 3, since construction from a plain literal
  // would stop at the NUL. Alt with F4 gives 104 + 3 = 107.
  const std::vector<Case> cases = {
      {"a letter merges with its text", {Printable('a'), std::string("a"), EndOfEvents{}}, {97}},
      {"shift takes the capital from the text", {Printable('a'), std::string("A")}, {65}},
      {"shifted digit gives its sign", {Printable('1'), std::string("!")}, {33}},
      {"space", {Printable(' '), std::string(" ")}, {32}},
      {"text that never comes falls back to the key", {Printable('q'), EndOfEvents{}}, {113}},
      {"next press before the text falls back",
       {Printable('q'), Printable('w'), std::string("w")},
       {113, 119}},
      {"a special key before the text falls back", {Printable('q'), Plain(Key::kUp)}, {113, 0, 72}},
      {"auto-repeat keeps every press",
       {Printable('x'), std::string("x"), Printable('x'), std::string("x"), Printable('x'),
        std::string("x")},
       {120, 120, 120}},
      {"text without a press", {std::string("z")}, {122}},
      {"Latin-1 text gives its byte", {Printable('e'), std::string("\xC3\xA9")}, {233}},
      {"text beyond Latin-1 gives a question mark",
       {Printable('e'), std::string("\xE2\x82\xAC"), std::string("\xF0\x9F\x98\x80")},
       {'?', '?'}},
      {"malformed text gives a question mark per bad byte, an overlong NUL too",
       {std::string("\xC3"), std::string("\xC0\x80")},
       {'?', '?', '?'}},
      {"a NUL and a key without a character give no code",
       {std::string("a\0b", 3), Printable('\0'), EndOfEvents{}},
       {97, 98}},
      {"ctrl with a letter", {Printable('a', true), Printable('z', true)}, {1, 26}},
      {"escape enter backspace tab",
       {Plain(Key::kEscape), Plain(Key::kEnter), Plain(Key::kBackspace), Plain(Key::kTab)},
       {27, 13, 8, 9}},
      {"arrows",
       {Plain(Key::kUp), Plain(Key::kDown), Plain(Key::kLeft), Plain(Key::kRight)},
       {0, 72, 0, 80, 0, 75, 0, 77}},
      {"editing keys",
       {Plain(Key::kHome), Plain(Key::kEnd), Plain(Key::kPageUp), Plain(Key::kPageDown),
        Plain(Key::kInsert), Plain(Key::kDelete)},
       {0, 71, 0, 79, 0, 73, 0, 81, 0, 82, 0, 83}},
      {"function keys",
       {Plain(Key::kF1), Plain(Key::kF10), Plain(Key::kF11), Plain(Key::kF12)},
       {0, 59, 0, 68, 0, 133, 0, 134}},
      {"alt with F4 is the close request", {Plain(Key::kF4, true)}, {0, 107}},
      {"alt with F1 and F10", {Plain(Key::kF1, true), Plain(Key::kF10, true)}, {0, 104, 0, 113}},
      {"modifiers alone give nothing", {Plain(Key::kIgnored), EndOfEvents{}}, {}},
      {"a modifier press before the text still falls back",
       {Printable('a'), Plain(Key::kIgnored)},
       {97}},
  };
  for (const Case& c : cases) EXPECT_EQ(CodesOf(c.events), c.codes) << c.name;
}

TEST(KeyTranslation, OnlyAPrintablePressWaits) {
  KeyTranslator translator;
  // An arrow key gives its code straight away and leaves nothing waiting.
  translator.Press(Plain(Key::kUp));
  EXPECT_FALSE(translator.PressWaiting());
  translator.Press(Printable('a'));
  EXPECT_TRUE(translator.PressWaiting());
  // The text takes the place of the waiting press, so the wait ends without an end of events.
  translator.Text("a");
  EXPECT_FALSE(translator.PressWaiting());
}

}  // namespace
}  // namespace graphics
