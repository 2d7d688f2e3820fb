#pragma once

#include <cstdint>
#include <vector>

#include "graphics/core/palette.h"

namespace web {

// FNV-1a over the red, green and blue bytes of each pixel, row by row: the same sum that the
// browser tests take of the canvas (web/tests/pictures.mjs).
inline std::uint32_t PictureHash(const std::vector<graphics::Rgb>& picture) {
  std::uint32_t hash = 2166136261u;
  for (const graphics::Rgb& pixel : picture) {
    for (std::uint8_t byte : {pixel.red, pixel.green, pixel.blue}) {
      hash ^= byte;
      hash *= 16777619u;
    }
  }
  return hash;
}

}  // namespace web
