#pragma once

#include <cstdint>
#include <vector>

namespace graphics {

inline constexpr int kSurfaceWidth = 800;
inline constexpr int kSurfaceHeight = 600;
inline constexpr int kPageCount = 4;

// One drawing page: a row-major grid of palette indices, row 0 at the top.
struct Page {
  int width = kSurfaceWidth;
  int height = kSurfaceHeight;
  std::vector<std::uint8_t> pixels = std::vector<std::uint8_t>(std::size_t(width) * height, 0);

  std::uint8_t& At(int x, int y) { return pixels[std::size_t(y) * width + x]; }
  std::uint8_t At(int x, int y) const { return pixels[std::size_t(y) * width + x]; }
};

// An inclusive rectangle of page pixels that drawing may change; always inside the page.
struct ClipRect {
  int x1 = 0;
  int y1 = 0;
  int x2 = kSurfaceWidth - 1;
  int y2 = kSurfaceHeight - 1;
};

}  // namespace graphics
