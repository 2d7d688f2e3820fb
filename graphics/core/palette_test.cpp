/*
 * Checks the default palette's fixed values and the way colours are turned into entries. The
 * lookup tests cover nearest matches, ties and explicit palette numbers, and the others walk the
 * classic colours, the grey ramp and the hue rings. Expected channels stop at 252 because the ramp
 * and rings scale six-bit levels by 4, and 63 * 4 = 252.
 */
#include "graphics/core/palette.h"

#include <gtest/gtest.h>

namespace graphics {
namespace {

// Pairs a named colour with the RGB value it ends up as, which need not equal the colour asked
// for.
struct ShownColour {
  const char* name;
  NamedColour colour;
  Rgb shown;
};

TEST(Palette, NamedColoursShowAsTheirNearestEntry) {
  const ShownColour cases[] = {
      {"white", kWhite, {252, 252, 252}},
      {"red", kRed, {252, 0, 0}},
      {"cyan", kCyan, {0, 252, 252}},
      {"dark grey", kDarkGrey, {84, 84, 84}},
      {"light grey", kLightGrey, {168, 168, 168}},
      {"pink", kPink, {252, 124, 252}},
      {"yellow", kYellow, {252, 252, 0}},
  };
  const Palette& palette = DefaultPalette();
  for (const ShownColour& c : cases) {
    // Comparing the RGB value instead of the index keeps the test independent of which of several
    // equal entries is chosen.
    const Rgb shown = palette[PaletteIndexOf(palette, c.colour)];
    EXPECT_EQ(shown, c.shown) << c.name << " shows as " << int(shown.red) << ", "
                              << int(shown.green) << ", " << int(shown.blue);
  }
}

TEST(Palette, EqualDistancesGoToTheLowestIndex) {
  const Palette& palette = DefaultPalette();
  // White and black each occur three times or more (classic colours, grey ramp, unused tail).
  EXPECT_EQ(NearestPaletteIndex(palette, {252, 252, 252}), 15);
  EXPECT_EQ(NearestPaletteIndex(palette, {0, 0, 0}), 0);
  // Black is at squared distance 3, while the next grey, 20 in each channel, is at 3 * 19 * 19 =
  // 1083.
  EXPECT_EQ(NearestPaletteIndex(palette, {1, 1, 1}), 0);
}

TEST(Palette, PaletteNumberStandsForItselfEvenWhenAnEarlierEntryIsEqual) {
  const Palette& palette = DefaultPalette();
  // Entry 31 equals entry 15, and 255 equals 0, so a search by colour would return the lower index
  // in both cases.
  EXPECT_EQ(PaletteIndexOf(palette, PaletteColour{31}), 31);
  EXPECT_EQ(PaletteIndexOf(palette, PaletteColour{255}), 255);
}

TEST(Palette, ClassicColoursKeepTheirValues) {
  const Palette& palette = DefaultPalette();
  EXPECT_EQ(palette[6], (Rgb{168, 84, 0}));  // brown, not dark yellow
  EXPECT_EQ(palette[9], (Rgb{132, 132, 252}));
  EXPECT_EQ(palette[15], (Rgb{252, 252, 252}));
}

TEST(Palette, GreyRampRisesFromBlackToWhite) {
  const Palette& palette = DefaultPalette();
  EXPECT_EQ(palette[16], (Rgb{0, 0, 0}));
  EXPECT_EQ(palette[31], (Rgb{252, 252, 252}));
  // Starts at 17 so that the entry before it is still in the ramp; equal channels make each step a
  // pure grey.
  for (int i = 17; i < 32; ++i) {
    EXPECT_GT(palette[i].red, palette[i - 1].red) << i;
    EXPECT_EQ(palette[i].red, palette[i].green) << i;
    EXPECT_EQ(palette[i].red, palette[i].blue) << i;
  }
}

TEST(Palette, HueRingsRunFromBlueThroughMagentaRedYellowGreenAndCyan) {
  const Palette& palette = DefaultPalette();
  struct Entry {
    int index;
    Rgb rgb;
  };
  // Nine rings of 24 entries start at 32, so they end at 247. Entry 33 is a quarter of the way
  // from 0 to 63: (63 + 1) / 4 = 16, shown as 64. Entry 34 is halfway: (126 + 1) / 4 = 31, rounded
  // down and shown as 124. Entry 247 is the last step of the last ring, with green a quarter above
  // 11 towards 16: (44 + 5 + 1) / 4 = 12, shown as 48.
  const Entry cases[] = {// Strong colours at full intensity, one every four entries.
                         {32, {0, 0, 252}},
                         {36, {252, 0, 252}},
                         {40, {252, 0, 0}},
                         {44, {252, 252, 0}},
                         {48, {0, 252, 0}},
                         {52, {0, 252, 252}},
                         {33, {64, 0, 252}},
                         {34, {124, 0, 252}},
                         {55, {0, 64, 252}},
                         // Paler rings at full intensity.
                         {56, {124, 124, 252}},
                         {58, {188, 124, 252}},
                         {80, {180, 180, 252}},
                         {81, {196, 180, 252}},
                         // Medium and low intensity.
                         {104, {0, 0, 112}},
                         {128, {56, 56, 112}},
                         {152, {80, 80, 112}},
                         {176, {0, 0, 64}},
                         {200, {32, 32, 64}},
                         {224, {44, 44, 64}},
                         {247, {44, 48, 64}},
                         // The tail is black.
                         {248, {0, 0, 0}},
                         {255, {0, 0, 0}}};
  for (const Entry& e : cases) {
    const Rgb& got = palette[e.index];
    EXPECT_EQ(got, e.rgb) << "entry " << e.index << " is " << int(got.red) << ", " << int(got.green)
                          << ", " << int(got.blue);
  }
  // A channel that is not a multiple of 4 could not have come from a six-bit level; the black tail
  // passes as well.
  for (int i = 16; i < 256; ++i) {
    const Rgb& c = palette[i];
    EXPECT_TRUE(c.red % 4 == 0 && c.green % 4 == 0 && c.blue % 4 == 0) << "entry " << i;
  }
}

}  // namespace
}  // namespace graphics
