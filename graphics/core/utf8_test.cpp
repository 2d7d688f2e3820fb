/*
 * Checks how bytes are split into characters by calling the reader until the text is used up and
 * comparing the whole list, under both rules for malformed bytes. The loops end because each call
 * moves the position on by at least one byte.
 */
#include "graphics/core/utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace graphics {
namespace {

TEST(NextCharacter, ReadsUtf8AndTakesEveryOtherByteAsLatin1) {
  struct Case {
    std::string bytes;
    std::vector<char32_t> characters;
  };
  // Some literals are split before "A" because a hex escape would swallow it as another digit. A
  // malformed sequence gives up only its first byte, and reading resumes at the next: F4 90 80 80
  // decodes to 0x110000, too large, so four characters come out.
  const Case cases[] = {
      {"A=0", {U'A', U'=', U'0'}},
      {"\xC3\xA9", {0xE9}},               // two bytes
      {"\xE2\x82\xAC", {0x20AC}},         // three bytes
      {"\xF0\x9F\x98\x80", {0x1F600}},    // four bytes
      {"\xE9t\xE9", {0xE9, U't', 0xE9}},  // Latin-1 text
      {"\x80"
       "A",
       {0x80, U'A'}},           // stray continuation byte
      {"A\xC3", {U'A', 0xC3}},  // truncated at the end
      {"\xE2\x82"
       "A",
       {0xE2, 0x82, U'A'}},                            // interrupted sequence
      {"\xC0\x80", {0xC0, 0x80}},                      // overlong
      {"\xE0\x80\x80", {0xE0, 0x80, 0x80}},            // overlong
      {"\xED\xA0\x80", {0xED, 0xA0, 0x80}},            // surrogate
      {"\xF4\x90\x80\x80", {0xF4, 0x90, 0x80, 0x80}},  // beyond U+10FFFF
      {"\xF5\xFF", {0xF5, 0xFF}},                      // never a lead byte
  };
  for (const Case& c : cases) {
    std::vector<char32_t> read;
    for (std::size_t at = 0; at < c.bytes.size();) read.push_back(NextCharacter(c.bytes, at));
    EXPECT_EQ(read, c.characters) << "bytes \"" << c.bytes << "\"";
  }
}

TEST(NextCharacter, MarksEachMalformedByteWithTheReplacementCharacterWhenAsked) {
  const std::string bytes = "\xC3\xA9\xC3\xC0\x80\xED\xA0\x80z";
  std::vector<char32_t> read;
  for (std::size_t at = 0; at < bytes.size();) {
    read.push_back(NextCharacter(bytes, at, MalformedByte::kReplacement));
  }
  const char32_t bad = kReplacementCharacter;
  // Six marks: C3 lacks its continuation, C0 and 80 cannot start a sequence, and the surrogate ED
  // A0 80 gives three.
  EXPECT_EQ(read, (std::vector<char32_t>{0xE9, bad, bad, bad, bad, bad, bad, U'z'}));
}

}  // namespace
}  // namespace graphics
