/*
 * Checks WriteRle in three ways: exact text for small patterns, a round trip through ReadPattern,
 * and the line length of a pattern with enough runs to wrap.
 */
#include "lifegame/rle_writer.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "lifegame/pattern_reader.h"

namespace lifegame {
namespace {

TEST(WriteRle, WritesTheHeaderAndShortestRuns) {
  const Pattern glider{3, 3, {{1, 0}, {2, 1}, {0, 2}, {1, 2}, {2, 2}}};
  EXPECT_EQ(WriteRle(glider, "glider"), "#C glider\nx = 3, y = 3, rule = B3/S23\nbo$2bo$3o!\n");
  // Row 0 gives 4bo, the ends of rows 0 to 3 merge into 4$ before row 4's o, and the empty last
  // row is dropped.
  EXPECT_EQ(WriteRle({5, 6, {{4, 0}, {0, 4}}}, ""), "x = 5, y = 6, rule = B3/S23\n4bo4$o!\n");
  EXPECT_EQ(WriteRle({50, 50, {}}, ""), "x = 50, y = 50, rule = B3/S23\n!\n");
}

// A 50 by 50 checkerboard with gaps: many short runs, so that lines must wrap.
Pattern Busy() {
  Pattern busy{50, 50, {}};
  for (std::int32_t r = 0; r < 50; ++r) {
    for (std::int32_t c = 0; c < 50; ++c) {
      if ((c + r) % 2 == 0 && (c * r) % 7 != 3) busy.live.push_back({c, r});
    }
  }
  return busy;
}

TEST(WriteRle, ReadingWhatWasWrittenGivesTheSamePattern) {
  const Pattern cases[] = {
      {0, 0, {}}, {1, 1, {{0, 0}}}, {50, 50, {{0, 0}, {49, 49}}}, {7, 3, {{6, 2}}}, Busy()};
  for (const Pattern& pattern : cases) {
    const std::string text = WriteRle(pattern, "saved");
    const PatternRead read = ReadPattern(text, 50);
    // ASSERT leaves the test on a failed read, since std::get below would throw.
    ASSERT_TRUE(std::holds_alternative<Pattern>(read)) << text;
    EXPECT_EQ(std::get<Pattern>(read), pattern) << text;
  }
}

TEST(WriteRle, KeepsLinesWithinSeventyCharacters) {
  std::istringstream lines(WriteRle(Busy(), ""));
  std::string line;
  int count = 0;
  while (std::getline(lines, line)) {
    EXPECT_LE(line.size(), 70u) << line;
    ++count;
  }
  // An empty or very short text would pass the loop above, so the count shows that wrapping took
  // place.
  EXPECT_GT(count, 10);
}

}  // namespace
}  // namespace lifegame
