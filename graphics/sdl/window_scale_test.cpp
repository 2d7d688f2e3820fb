/*
 * Pins down the scaling arithmetic at its boundaries, without opening a window. The first three
 * tests run tables through the integer rules for scale, centring and pointer position; the last
 * enlarges a small picture and checks every target pixel.
 */
#include "graphics/sdl/window_scale.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace graphics {
namespace {

// The smaller axis decides: 2400 x 1836 less a 2 x 37 frame leaves 2398 x 1799, so 2; two columns
// and one row more give exactly 2400 x 1800, so 3.
TEST(FittingScale, IsTheLargestWholeFactorThatFitsWithTheFrameAndAtLeastOne) {
  const struct {
    PixelSize area, frame;
    int scale;
  } cases[] = {
      {{1280, 1024}, {0, 0}, 1},  {{1600, 1200}, {0, 0}, 2},  {{1599, 1200}, {0, 0}, 1},
      {{1600, 1199}, {0, 0}, 1},  {{2560, 1410}, {4, 37}, 2}, {{3840, 2130}, {4, 37}, 3},
      {{2400, 1836}, {2, 37}, 2}, {{2402, 1837}, {2, 37}, 3}, {{640, 480}, {0, 0}, 1},
      {{7680, 4320}, {0, 0}, 7},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FittingScale(c.area, c.frame), c.scale)
        << c.area.width << " x " << c.area.height << " less " << c.frame.width << " x "
        << c.frame.height;
  }
}

// A window of 803 x 605 has 3 and 5 pixels spare, hence offsets 1 and 2; at 799 the spare is -1,
// whose floored half is -1, not 0.
TEST(CentredPicture, SplitsTheSpareSpaceWithTheOddPixelRightAndBelow) {
  const struct {
    PixelSize window;
    int scale, left, top;
  } cases[] = {
      {{800, 600}, 1, 0, 0},     {{1600, 1200}, 2, 0, 0}, {{1920, 1080}, 1, 560, 240},
      {{2560, 1920}, 3, 80, 60}, {{801, 601}, 1, 0, 0},   {{803, 605}, 1, 1, 2},
      {{799, 599}, 1, -1, -1},
  };
  for (const auto& c : cases) {
    const PictureInWindow picture = CentredPicture(c.window, c.scale);
    EXPECT_EQ(picture.scale, c.scale);
    EXPECT_EQ(picture.left, c.left) << c.window.width;
    EXPECT_EQ(picture.top, c.top) << c.window.height;
  }
}

// Negative offsets must round down: with origin 80 and scale 3, window 77 is offset -3 and gives
// -1, while 76 is offset -4 and gives -2.
TEST(SurfacePixel, EachBlockMapsToOnePixelAndTheRuleGoesOnPastTheEdges) {
  const struct {
    int window, origin, scale, surface;
  } cases[] = {
      {0, 0, 1, 0},      {799, 0, 1, 799},   {-1, 0, 1, -1},    {800, 0, 1, 800},
      {0, 0, 2, 0},      {1, 0, 2, 0},       {2, 0, 2, 1},      {1599, 0, 2, 799},
      {1600, 0, 2, 800}, {-1, 0, 2, -1},     {-2, 0, 2, -1},    {-3, 0, 2, -2},
      {2, 0, 3, 0},      {3, 0, 3, 1},       {2399, 0, 3, 799}, {2400, 0, 3, 800},
      {79, 80, 3, -1},   {77, 80, 3, -1},    {76, 80, 3, -2},   {80, 80, 3, 0},
      {0, 80, 3, -27},   {2559, 80, 3, 826},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SurfacePixel(c.window, c.origin, c.scale), c.surface)
        << "window " << c.window << ", origin " << c.origin << ", scale " << c.scale;
  }
}

TEST(EnlargePicture, MakesEachPixelABlockAndLeavesTheRestAlone) {
  const std::vector<std::uint32_t> source = {1, 2, 3, 4, 5, 6};  // 3 x 2
  // Scales 1 to 3 each have a branch of their own in EnlargePicture; 4 reaches the general one.
  for (int scale : {1, 2, 3, 4}) {
    // Two spare columns, and one spare row below, hold 99, a value absent from the source, so a
    // write outside the picture shows.
    const int pitch = 3 * scale + 2;
    std::vector<std::uint32_t> target(std::size_t(pitch) * (2 * scale + 1), 99);
    EnlargePicture(source.data(), 3, 2, scale, target.data(), pitch);
    for (int y = 0; y < 2 * scale + 1; ++y) {
      for (int x = 0; x < pitch; ++x) {
        const bool inside = x < 3 * scale && y < 2 * scale;
        // At scale 2, target (3, 2) comes from source[1 * 3 + 1], which is 5.
        const std::uint32_t expected = inside ? source[(y / scale) * 3 + x / scale] : 99;
        ASSERT_EQ(target[y * pitch + x], expected) << "scale " << scale << " at " << x << ", " << y;
      }
    }
  }
}

}  // namespace
}  // namespace graphics
