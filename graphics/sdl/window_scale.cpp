#include "graphics/sdl/window_scale.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

#include "graphics/core/page.h"

namespace graphics {

int FittingScale(PixelSize area, PixelSize frame) {
  const int byWidth = (area.width - frame.width) / kSurfaceWidth;
  const int byHeight = (area.height - frame.height) / kSurfaceHeight;
  return std::max(1, std::min(byWidth, byHeight));
}

PictureInWindow CentredPicture(PixelSize window, int scale) {
  const int spareWidth = window.width - kSurfaceWidth * scale;
  const int spareHeight = window.height - kSurfaceHeight * scale;
  // Floor halves, so that a negative spare still splits the same way round.
  return {scale, SurfacePixel(spareWidth, 0, 2), SurfacePixel(spareHeight, 0, 2)};
}

int SurfacePixel(int window, int origin, int scale) {
  const int offset = window - origin;
  // C++ division truncates towards zero; the pointer left of or above the picture must land on
  // the block before, as it would past the edge of an unscaled window.
  return offset >= 0 ? offset / scale : -((-offset + scale - 1) / scale);
}

namespace {

// A row with each pixel repeated N times; a fixed N lets the compiler unroll and widen the stores.
template <int N>
void EnlargeRow(const std::uint32_t* __restrict source, int width,
                std::uint32_t* __restrict target) {
  for (int x = 0; x < width; ++x) {
    for (int k = 0; k < N; ++k) target[x * N + k] = source[x];
  }
}

void EnlargeRowAnyScale(const std::uint32_t* source, int width, int scale, std::uint32_t* target) {
  for (int x = 0; x < width; ++x) std::fill_n(target + std::ptrdiff_t(x) * scale, scale, source[x]);
}

}  // namespace

void EnlargePicture(const std::uint32_t* source, int width, int height, int scale,
                    std::uint32_t* target, int pitch) {
  const std::size_t rowBytes = std::size_t(width) * scale * sizeof(std::uint32_t);
  for (int y = 0; y < height; ++y) {
    const std::uint32_t* from = source + std::ptrdiff_t(y) * width;
    std::uint32_t* first = target + std::ptrdiff_t(y) * scale * pitch;
    switch (scale) {
      case 1:
        std::memcpy(first, from, rowBytes);
        break;
      case 2:
        EnlargeRow<2>(from, width, first);
        break;
      case 3:
        EnlargeRow<3>(from, width, first);
        break;
      default:
        EnlargeRowAnyScale(from, width, scale, first);
    }
    // The block's other rows are copies of its first.
    for (int k = 1; k < scale; ++k) std::memcpy(first + std::ptrdiff_t(k) * pitch, first, rowBytes);
  }
}

}  // namespace graphics
