/*
 * Checks ArgbMirror against a full ConvertToArgb of the same page, comparing both the pixels and
 * the returned span. Since a rewritten row would look just like one left alone, the tests
 * overwrite rows with a marker value first: a marker that survives proves that the row was
 * skipped.
 */
#include "graphics/core/argb_mirror.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "graphics/core/raster.h"

namespace graphics {
namespace {

// The pitch exceeds the width by 10, so each row ends in pixels that must keep the marker.
constexpr int kWidth = 150, kHeight = 8, kPitch = 160;
constexpr std::uint32_t kUntouched = 0x12345678;

// Rows of runs, lines and mixed colours, each row different from the one above.
Page SamplePage() {
  Page page{kWidth, kHeight};
  // In row 0, even x gives 40, x = 1 gives 12 and x = 31 gives 0. Index 12 must occur, since the
  // palette case below changes that entry.
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x)
      page.At(x, y) = std::uint8_t(x % (y + 2) == 0 ? 40 + y : (x / 30 + y) % 3 ? 0 : 12);
  return page;
}

std::vector<std::uint32_t> Converted(const Page& page) {
  std::vector<std::uint32_t> out(std::size_t(kPitch) * kHeight, kUntouched);
  ConvertToArgb(page, DefaultPalette(), out.data(), kPitch);
  return out;
}

// A row of the buffer that nothing may write, so that a write shows.
void Poison(std::vector<std::uint32_t>& out, int y) {
  std::fill(out.begin() + y * kPitch, out.begin() + (y + 1) * kPitch, kUntouched);
}

TEST(ArgbMirror, WritesEveryRowFirstThenNothingForTheSamePage) {
  ArgbMirror mirror;
  const Page page = SamplePage();
  std::vector<std::uint32_t> out(std::size_t(kPitch) * kHeight, kUntouched);
  const RowSpan first = mirror.Update(page, DefaultPalette(), out.data(), kPitch);
  EXPECT_EQ(first.first, 0);
  EXPECT_EQ(first.last, kHeight - 1);
  EXPECT_EQ(out, Converted(page));
  // The page is unchanged, so the second update must leave the marker in row 3.
  Poison(out, 3);
  EXPECT_TRUE(mirror.Update(page, DefaultPalette(), out.data(), kPitch).Empty());
  EXPECT_EQ(out[3 * kPitch], kUntouched);
}

// Changed rows are written, from the first to the last, through stretches the same as the row
// above and stretches not; rows that did not change are left as they are.
TEST(ArgbMirror, WritesTheChangedRowsOnly) {
  ArgbMirror mirror;
  Page page = SamplePage();
  std::vector<std::uint32_t> out(std::size_t(kPitch) * kHeight, kUntouched);
  mirror.Update(page, DefaultPalette(), out.data(), kPitch);
  // Row 2 now equals row 1 for its first 100 pixels and differs from it further on, so one
  // conversion meets both kinds of stretch. The other two edits hit the last column and a single
  // pixel in row 5.
  for (int x = 0; x < 100; ++x) page.At(x, 2) = page.At(x, 1);
  page.At(149, 2) = 7;
  page.At(64, 5) = 200;
  Poison(out, 7);
  const RowSpan changed = mirror.Update(page, DefaultPalette(), out.data(), kPitch);
  // The span runs from the first changed row to the last, so it takes in rows 3 and 4 although
  // they did not change.
  EXPECT_EQ(changed.first, 2);
  EXPECT_EQ(changed.last, 5);
  std::vector<std::uint32_t> expected = Converted(page);
  // Row 7 was not edited, so the marker must still be there and the expected picture needs it too.
  Poison(expected, 7);
  EXPECT_EQ(out, expected);
}

TEST(ArgbMirror, WritesEveryRowAgainForAnotherBufferPitchOrPaletteAndAfterForget) {
  const Page page = SamplePage();
  Palette otherPalette = DefaultPalette();
  otherPalette[12] = {1, 2, 3};
  struct Case {
    const char* what;
    bool otherBuffer;
    int pitch;
    const Palette* palette;
    bool forget;
  } cases[] = {{"buffer", true, kPitch, &DefaultPalette(), false},
               {"pitch", false, kPitch - 5, &DefaultPalette(), false},
               {"palette", false, kPitch, &otherPalette, false},
               {"forget", false, kPitch, &DefaultPalette(), true}};
  for (const Case& c : cases) {
    ArgbMirror mirror;
    // The copy is taken before the first update, so the other buffer starts with markers only.
    std::vector<std::uint32_t> out(std::size_t(kPitch) * kHeight, kUntouched), other = out;
    mirror.Update(page, DefaultPalette(), out.data(), kPitch);
    if (c.forget) mirror.Forget();
    std::uint32_t* target = c.otherBuffer ? other.data() : out.data();
    const RowSpan span = mirror.Update(page, *c.palette, target, c.pitch);
    EXPECT_EQ(span.first, 0) << c.what;
    EXPECT_EQ(span.last, kHeight - 1) << c.what;
    std::vector<std::uint32_t> expected(out.size(), kUntouched);
    ConvertToArgb(page, *c.palette, expected.data(), c.pitch);
    // Only the first kWidth pixels of a row are compared: at pitch 155 the gaps between rows still
    // hold pixels from the first update at pitch 160.
    for (int y = 0; y < kHeight; ++y)
      EXPECT_TRUE(std::equal(target + y * c.pitch, target + y * c.pitch + kWidth,
                             expected.begin() + y * c.pitch))
          << c.what << ", row " << y;
  }
}

}  // namespace
}  // namespace graphics
