/*
 * Checks ReadPattern, and through it both format readers, at a board side of 50. Two tables pair
 * texts with the exact pattern, or the exact line and reason, that must come back, so a message
 * reworded in a reader needs the same change here. The remaining tests fill the whole board and
 * feed in random text, where the result is held to its bounds and not to a fixed value.
 */
#include "lifegame/pattern_reader.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace lifegame {
namespace {

// The expected errors spell this out as 50, and the cases with 51 columns or 51 rows lie one past
// it, so the tables must change along with this value.
constexpr std::int32_t kSide = 50;

// Drawn as .O. over ..O over OOO. The cells must be listed by row and then by column, because
// Pattern's equality compares the vectors in order.
const Pattern kGlider{3, 3, {{1, 0}, {2, 1}, {0, 2}, {1, 2}, {2, 2}}};

struct GoodCase {
  std::string name;
  std::string text;
  Pattern expected;
};

// The texts enter through ReadPattern, so the choice of format is tested along with the reading.
// In "o3$bo!" the first cell is at 0,0, three row ends move to row 3, and one dead cell puts the
// next live one at column 1. Short plaintext rows do the same job for width: "O..O" sets it to 4
// for all rows.
TEST(ReadPattern, ReadsBothFormatsInTheirCommonSpellings) {
  const GoodCase cases[] = {
      {"rle with name and comments",
       "#N Glider\n#C a comment\nx = 3, y = 3, rule = B3/S23\nbo$2bo$3o!\n", kGlider},
      {"rle, compact header, lower-case rule", "x=3,y=3,rule=b3/s23\nbo$2bo$3o!", kGlider},
      {"rle, old survival/birth rule, no rule", "x = 3, y = 3, rule = 23/3\nbo$2bo$3o!", kGlider},
      {"rle without a rule", "x = 3, y = 3\nbo$2bo$3o!", kGlider},
      {"rle with runs wrapped over lines, DOS line ends, blanks",
       "x = 3, y = 3\r\nbo$2b\r\no$3\r\no !\r\n#C after the end\r\n", kGlider},
      {"rle with trailing dead cells and a row end before '!'", "x = 3, y = 3\nbob$2bo$3o$!",
       kGlider},
      {"rle with empty rows as a counted row end",
       "x = 2, y = 4\no3$bo!",
       {2, 4, {{0, 0}, {1, 3}}}},
      {"rle of an empty pattern", "x = 0, y = 0\n!", {0, 0, {}}},
      {"rle with the rule in a #r line", "#r 23/3\nx = 3, y = 3\nbo$2bo$3o!", kGlider},
      {"plaintext with comments", "!Name: Glider\n!\n.O.\n..O\nOOO\n", kGlider},
      {"plaintext with short rows and an empty row",
       ".O\n\nO..O\n",
       {4, 3, {{1, 0}, {0, 2}, {3, 2}}}},
      {"plaintext, trailing blank lines and DOS line ends", ".O.\r\n..O\r\nOOO\r\n\r\n\r\n",
       kGlider},
  };
  for (const GoodCase& c : cases) {
    const PatternRead read = ReadPattern(c.text, kSide);
    // An ASSERT, since std::get<Pattern> below would throw on an error. The streamed message is
    // evaluated only on failure, when read does hold a PatternError.
    ASSERT_TRUE(std::holds_alternative<Pattern>(read))
        << c.name << ": " << std::get<PatternError>(read).reason;
    EXPECT_EQ(std::get<Pattern>(read), c.expected) << c.name;
  }
}

struct BadCase {
  std::string name;
  std::string text;
  PatternError expected;
};

TEST(ReadPattern, NamesTheLineAndTheReasonOfEachFault) {
  const BadCase cases[] = {
      {"empty file", "", {0, "the file is empty"}},
      {"only blank lines", "\n  \n\t\n", {0, "the file is empty"}},
      {"neither format",
       "hello\n",
       {1,
        "not a Life pattern: neither .rle (\"x = ...\" header) nor .cells (rows of '.' and 'O')"}},
      {"Life 1.06",
       "#Life 1.06\n0 0\n",
       {1, "a Life 1.05 or 1.06 file; only .rle and .cells are read"}},
      {"no header", "#N nothing\n#C more\n", {2, "no \"x = m, y = n\" header line"}},
      {"header without y", "x = 3\n3o!", {1, "the header needs both x and y (\"x = m, y = n\")"}},
      {"header size not a number",
       "x = three, y = 1\n3o!",
       {1, "x = 'three' is not a whole number of cells"}},
      {"negative size", "x = -3, y = 1\n3o!", {1, "x = '-3' is not a whole number of cells"}},
      {"unknown header field", "x = 3, y = 1, z = 2\n3o!", {1, "unknown header field 'z'"}},
      {"field without =",
       "x = 3, y\n3o!",
       {1, "the header field 'y' has no '=' (expected \"x = m, y = n\")"}},
      {"prose after a title", "# Title\n\nSome prose.\n",
       {3, "expected the header \"x = m, y = n\" after the '#' lines"}},
      {"wrong rule",
       "#C HighLife\nx = 3, y = 1, rule = B36/S23\n3o!",
       {2, "the rule 'B36/S23' is not B3/S23, Conway's rule, the only one this board plays"}},
      {"wrong rule in a #r line",
       "#r 23/36\nx = 3, y = 1\n3o!",
       {1, "the rule '23/36' is not B3/S23, Conway's rule, the only one this board plays"}},
      {"larger than the board",
       "x = 51, y = 2\no!",
       {1, "the pattern is 51 by 2 cells; the board holds at most 50 by 50"}},
      {"huge header",
       "x = 99999999999999, y = 2\no!",
       {1, "x = '99999999999999' is not a whole number of cells"}},
      {"row wider than the header",
       "x = 2, y = 2\n\n3o!",
       {3, "a row runs past x = 2 cells, the width in the header"}},
      {"huge run",
       "x = 2, y = 2\n99999999999999999999o!",
       {2, "a row runs past x = 2 cells, the width in the header"}},
      {"more rows than the header",
       "x = 2, y = 2\no$o$o!",
       {2, "more rows than y = 2 in the header"}},
      {"truncated",
       "x = 3, y = 3\nbo$2bo$\n3o",
       {3, "the pattern ends before its closing '!' (is the file cut short?)"}},
      {"unknown run tag",
       "x = 3, y = 1\n2A!",
       {2, "unexpected 'A'; a pattern holds only runs of b, o and $ up to '!'"}},
      {"control byte in the runs",
       std::string("x = 3, y = 1\n2o\x01!"),
       {2, "unexpected 0x01; a pattern holds only runs of b, o and $ up to '!'"}},
      {"count of 0", "x = 3, y = 1\n0o!", {2, "a run count of 0"}},
      {"count before the end", "x = 3, y = 1\n3o2!", {2, "a run count before the closing '!'"}},
      {"plaintext with a wrong cell",
       "!c\n.O.\n.X.\n",
       {3, "unexpected 'X' in column 2; rows hold only '.' and 'O'"}},
      {"plaintext row wider than the board",
       std::string(51, '.') + "\n",
       {1, "a row of 51 cells; the board is 50 wide"}},
      {"plaintext taller than the board",
       std::string(50, '\n') + "O\n",
       {51, "more than 50 rows; the board is 50 high"}},
  };
  for (const BadCase& c : cases) {
    const PatternRead read = ReadPattern(c.text, kSide);
    ASSERT_TRUE(std::holds_alternative<PatternError>(read)) << c.name;
    EXPECT_EQ(std::get<PatternError>(read), c.expected) << c.name;
  }
}

TEST(ReadPattern, AWholeBoardFitsExactly) {
  std::string rows;
  // Fifty rows of fifty live cells sit exactly on both limits, so a width or height check that is
  // one too strict turns this into an error.
  for (int r = 0; r < kSide; ++r) rows += std::string(kSide, 'O') + "\n";
  const PatternRead read = ReadPattern(rows, kSide);
  ASSERT_TRUE(std::holds_alternative<Pattern>(read));
  EXPECT_EQ(std::get<Pattern>(read).live.size(), static_cast<std::size_t>(kSide * kSide));
}

// Reproducible random bytes, and random mixes of the formats' own characters, which reach deeper
// into the readers: each gives a pattern inside its box or an error, never more.
TEST(ReadPattern, AnyBytesGiveAPatternInsideItsBoxOrAnError) {
  // The standard fixes the numbers mt19937 gives for a seed. Plain % is used below because the
  // library's distributions may differ between implementations, which would change the texts.
  std::mt19937 random(14);
  const std::string alphabet = "xy=,rule B3/S2#!$bo0123456789.O\n\r\t";
  for (int round = 0; round < 4000; ++round) {
    std::string text(random() % 200, '\0');
    for (char& c : text) {
      c = round % 2 == 0 ? static_cast<char>(random()) : alphabet[random() % alphabet.size()];
    }
    // Rounds 1, 5, 9 and so on are odd, so their text comes from the alphabet. The valid header in
    // front gets it past the format check and into the runs, which random text would seldom reach
    // by itself.
    if (round % 4 == 1) text = "x = 5, y = 5\n" + text;
    const PatternRead read = ReadPattern(text, kSide);
    if (const auto* pattern = std::get_if<Pattern>(&read)) {
      EXPECT_LE(pattern->width, kSide);
      EXPECT_LE(pattern->height, kSide);
      for (const PatternCell& cell : pattern->live) {
        EXPECT_TRUE(cell.column >= 0 && cell.column < pattern->width && cell.row >= 0 &&
                    cell.row < pattern->height);
      }
    } else {
      EXPECT_FALSE(std::get<PatternError>(read).reason.empty());
    }
  }
}

}  // namespace
}  // namespace lifegame
