#pragma once

#include <optional>
#include <string>
#include <vector>

#include "graphics/core/palette.h"

namespace graphics {

// An RGB image of any size: what a PNG file holds and what a capture of a real window gives.
struct RgbImage {
  int width = 0;
  int height = 0;
  std::vector<Rgb> pixels;  // row by row, top row first
};

// Writes an 8-bit RGB PNG; throws std::runtime_error naming the path when it cannot.
void WritePng(const std::string& path, int width, int height, const std::vector<Rgb>& pixels);
// Reads a PNG as 8-bit RGB; nothing when the file is missing or not a PNG.
std::optional<RgbImage> ReadPng(const std::string& path);

}  // namespace graphics
