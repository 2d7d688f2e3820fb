#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "graphics/core/palette.h"

// The tests' view of a GIF, read by giflib, a reader independent of our writer.
namespace graphics {

struct GifFrameRead {
  std::vector<std::uint8_t> picture;  // the whole picture after this frame, as indices
  int delayCs = 0;
  int left = 0, top = 0, width = 0, height = 0;  // the rectangle the frame stores
  bool transparent = false;
};

struct GifRead {
  int width = 0;
  int height = 0;
  Palette palette{};
  bool loopsForever = false;
  std::vector<GifFrameRead> frames;

  std::vector<Rgb> Colours(const GifFrameRead& frame) const;
};

// The GIF's frames drawn one over the other as a player shows them, or why it cannot be read.
std::optional<GifRead> ReadGif(std::span<const std::uint8_t> bytes, std::string* why = nullptr);
std::optional<GifRead> ReadGifFile(const std::string& path, std::string* why = nullptr);

}  // namespace graphics
