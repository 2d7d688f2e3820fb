#include "graphics/gif/gif_animation.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "graphics/gif/gif_reading.h"

namespace graphics {
namespace {

// A frame of palette indices, row by row.
using IndexFrame = std::vector<std::uint8_t>;

struct Timed {
  IndexFrame picture;
  std::int64_t ms;
};

GifRead WriteAndRead(int width, int height, const std::vector<Timed>& pictures,
                     std::int64_t endMs) {
  GifAnimation gif(width, height, DefaultPalette());
  std::vector<std::uint8_t> bytes = gif.TakeBytes();
  for (const Timed& timed : pictures) {
    gif.Add(timed.picture, timed.ms);
    const std::vector<std::uint8_t> more = gif.TakeBytes();
    bytes.insert(bytes.end(), more.begin(), more.end());
  }
  gif.Finish(endMs);
  const std::vector<std::uint8_t> more = gif.TakeBytes();
  bytes.insert(bytes.end(), more.begin(), more.end());
  std::string why;
  const std::optional<GifRead> read = ReadGif(bytes, &why);
  EXPECT_TRUE(read) << why;
  if (!read) return {};
  EXPECT_EQ(read->width, width);
  EXPECT_EQ(read->height, height);
  EXPECT_EQ(read->palette, DefaultPalette());
  EXPECT_TRUE(read->loopsForever);
  EXPECT_EQ(static_cast<int>(read->frames.size()), gif.Frames());
  return *read;
}

IndexFrame Noise(int size, int colours, unsigned seed) {
  std::mt19937 random(seed);
  IndexFrame picture(size);
  for (std::uint8_t& index : picture) index = static_cast<std::uint8_t>(random() % colours);
  return picture;
}

// Pictures of every kind the compression meets: one colour (the longest strings), noise over all
// 256 indices (the code table filled and started again many times), few colours, and changes
// from sparse dots to the whole picture. Each decoded frame must be its picture exactly.
TEST(GifAnimation, EveryFrameDecodesToItsPictureExactly) {
  constexpr int kWidth = 203, kHeight = 61, kSize = kWidth * kHeight;
  IndexFrame dots = Noise(kSize, 4, 1);
  for (int i = 0; i < kSize; i += 97) dots[i] = 200;
  IndexFrame block = dots;
  for (int y = 10; y < 20; ++y) {
    for (int x = 150; x < 190; ++x) block[y * kWidth + x] = 255;
  }
  const std::vector<IndexFrame> pictures = {IndexFrame(kSize, 0),
                                            IndexFrame(kSize, 255),
                                            Noise(kSize, 256, 2),
                                            Noise(kSize, 2, 3),
                                            Noise(kSize, 16, 4),
                                            dots,
                                            block,
                                            IndexFrame(kSize, 7)};
  std::vector<Timed> timed;
  for (std::size_t n = 0; n < pictures.size(); ++n) timed.push_back({pictures[n], 50 * int(n)});
  const GifRead read = WriteAndRead(kWidth, kHeight, timed, 50 * int(pictures.size()));
  ASSERT_EQ(read.frames.size(), pictures.size());
  for (std::size_t n = 0; n < pictures.size(); ++n) {
    EXPECT_EQ(read.frames[n].picture, pictures[n]) << "frame " << n;
    EXPECT_EQ(read.frames[n].delayCs, 5) << "frame " << n;
  }
}

TEST(GifAnimation, AFrameStoresOnlyTheRectangleAroundItsChanges) {
  constexpr int kWidth = 50, kHeight = 40;
  const IndexFrame before = Noise(kWidth * kHeight, 5, 7);
  IndexFrame after = before;
  after[12 * kWidth + 30] = 9;  // two changed pixels: the rectangle from (8, 12) to (30, 20)
  after[20 * kWidth + 8] = 9;
  const GifRead read = WriteAndRead(kWidth, kHeight, {{before, 0}, {after, 100}}, 200);
  ASSERT_EQ(read.frames.size(), 2u);
  const GifFrameRead& frame = read.frames[1];
  EXPECT_EQ((std::vector{frame.left, frame.top, frame.width, frame.height}),
            (std::vector{8, 12, 23, 9}));
  EXPECT_TRUE(frame.transparent) << "two changes in noise are smaller with the rest transparent";
  EXPECT_EQ(frame.picture, after);
}

TEST(GifAnimation, RepeatedPicturesMergeIntoOneLongerFrame) {
  const IndexFrame a(12, 1), b(12, 2), c(12, 3);
  const GifRead read =
      WriteAndRead(4, 3, {{a, 0}, {a, 50}, {b, 100}, {b, 150}, {b, 200}, {c, 250}}, 300);
  ASSERT_EQ(read.frames.size(), 3u);
  EXPECT_EQ(read.frames[0].delayCs, 10);
  EXPECT_EQ(read.frames[1].delayCs, 15);
  EXPECT_EQ(read.frames[2].delayCs, 5);
  EXPECT_EQ(read.frames[2].picture, c);
}

// Frame times are the pictures' times rounded to hundredths, so that odd delays do not drift; a
// frame under 20 ms is shown for 20, as players would anyway; a still picture longer than one
// frame can last goes on in frames of one transparent pixel.
TEST(GifAnimation, FrameTimes) {
  const IndexFrame a(4, 1), b(4, 2), c(4, 3), d(4, 4);
  const GifRead odd = WriteAndRead(2, 2, {{a, 0}, {b, 55}, {c, 110}, {d, 112}}, 165);
  std::vector<int> delays;
  for (const GifFrameRead& frame : odd.frames) delays.push_back(frame.delayCs);
  EXPECT_EQ(delays, (std::vector{6, 5, 2, 6}));

  const GifRead still = WriteAndRead(2, 2, {{a, 0}, {b, 100}}, 100 + 1'400'000);
  delays.clear();
  for (const GifFrameRead& frame : still.frames) {
    delays.push_back(frame.delayCs);
    EXPECT_EQ(frame.picture, frame.delayCs == 10 ? a : b);
  }
  EXPECT_EQ(delays, (std::vector{10, 65535, 65535, 8930}));
}

}  // namespace
}  // namespace graphics
