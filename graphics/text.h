#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "graphics/page.h"

namespace graphics {

struct TextStyle {
  int font = 0;        // font 3 is Liberation Sans (Arial's metrics); every font number uses it
  int direction = 0;   // 0 horizontal, 1 vertical reading upwards
  int size = 2;        // the character cell is 8 * size pixels high
  int horizontal = 0;  // anchor: 0 left end, 1 centre, 2 right end
  int vertical = 0;    // anchor: 0 top of the cell, 1 bottom of the cell, 2 baseline
};

// Draws text from the embedded font with solid (not anti-aliased) glyphs, rasterised once per
// size and cached. Only the program's thread uses one renderer.
class TextRenderer {
 public:
  TextRenderer();
  ~TextRenderer();
  TextRenderer(const TextRenderer&) = delete;
  TextRenderer& operator=(const TextRenderer&) = delete;

  // Sets the glyph pixels of the text in the colour; the anchor point is (x, y) in page pixels.
  void Draw(Page& page, const ClipRect& clip, std::uint8_t colour, const TextStyle& style, int x,
            int y, std::string_view text);
  // Width in pixels of the text along its direction (the sum of the advances).
  int Width(const TextStyle& style, std::string_view text);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace graphics
