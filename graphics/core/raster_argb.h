#pragma once

#include <array>
#include <cstdint>

#include "graphics/core/page.h"
#include "graphics/core/palette.h"

namespace graphics::raster_detail {

// The ways ConvertToArgb can run, all giving the same pixels: the portable one; AVX2, stores of
// 32 bytes and PSHUFB lookups of one channel at a time; AVX-512, 64-byte stores and masked stores
// of each colour's pixels.
enum class ArgbPath { kPortable, kAvx2, kAvx512 };

// Whether this processor can take the path.
bool ArgbPathAvailable(ArgbPath path);
// The widest path available, which ConvertToArgb takes.
ArgbPath FastestArgbPath();

using ArgbTable = std::array<std::uint32_t, 256>;
// The palette cut into 16 windows of 16 entries, one byte table per channel and window, for
// PSHUFB: a block whose indices share their high four bits is looked up 16 pixels at a time.
struct ChannelWindows {
  alignas(16) std::uint8_t blue[16][16], green[16][16], red[16][16];
};

// Rows of palette indices to 0xAARRGGBB pixels along one path, with the palette's tables made
// once for all the rows converted.
class ArgbRows {
 public:
  ArgbRows(ArgbPath path, const Palette& palette);
  // Writes `width` pixels from `source` to `target`; the path must be available. `above` is the
  // row of indices whose pixels lie at `targetAbove`, the same width: the stretches where the
  // two rows agree are copied from there. Without such a row, `above` is null.
  void Convert(const std::uint8_t* source, std::uint32_t* target, int width,
               const std::uint8_t* above, const std::uint32_t* targetAbove) const;

 private:
  ArgbPath path_;
  alignas(64) ArgbTable argb_;
  ChannelWindows windows_{};
};

// ConvertToArgb along the given path, which must be available.
void ConvertToArgbWith(ArgbPath path, const Page& page, const Palette& palette, std::uint32_t* out,
                       int pitchInPixels);

}  // namespace graphics::raster_detail
