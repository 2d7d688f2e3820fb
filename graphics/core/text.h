#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

#include "graphics/core/draw_styles.h"
#include "graphics/core/page.h"

namespace graphics {

struct TextStyle {
  int font = 0;                     // every font number draws the embedded Liberation Sans
  int direction = kHorizontalText;  // TextDirection
  int size = 2;  // the character cell is 8 * size pixels high (size taken within 1 .. 10)
  int horizontal = kLeftEnd;  // HorizontalAnchor
  int vertical = kCellTop;    // VerticalAnchor
};

// How text is placed. Each character's glyph is drawn at the pen, which then moves on by the
// glyph's advance; the text's width is the sum of the advances (no kerning). The character cell
// is 8 * size rows high; the baseline is the line that letters such as "H" stand on, `baseline`
// rows below the cell's top row, with the descenders of "g" or "p" below it. Size 2: a 16-row
// cell, FreeType pixel size 14, ascender 13 rows, descender 3 rows, so "H" ends on the cell's
// 13th row (top + 12). Anchor points, read along the text's own direction:
//   horizontal 0: the first advance starts at x; 2: the last one ends just before x (x - 1 is
//     its last pixel); 1: the advance box starts floor(width / 2) pixels before x, so an odd
//     width is centred exactly on x and an even one has its extra pixel before x.
//   vertical 0: y is the cell's top row; 1: y is the cell's bottom row; 2: y is the last row
//     above the baseline (the bottom row of "H").
// Direction 1 is the same picture turned a quarter turn anticlockwise: the text reads upwards
// from y, the cell's top faces left, and "top row" becomes the leftmost column.
//
// Text is bytes read as UTF-8; a byte that is not part of a well-formed sequence is a Latin-1
// character. A character the font lacks draws the font's .notdef box. The renderer keeps its glyph
// cache unlocked: only the program's thread uses one renderer.
class TextRenderer {
 public:
  TextRenderer();
  // Uses the given TrueType file (which must outlive the renderer) in place of the embedded font;
  // a file FreeType cannot read gives a renderer that draws nothing and measures 0.
  explicit TextRenderer(std::span<const unsigned char> fontFile);
  ~TextRenderer();
  TextRenderer(const TextRenderer&) = delete;
  TextRenderer& operator=(const TextRenderer&) = delete;

  // Sets the glyph pixels of the text to the colour and changes no other pixel (no background
  // box); the anchor point is (x, y) in page pixels, any int. Nothing outside the clip rectangle
  // or the page changes. Glyphs are solid pixels, rasterised once per size and character.
  void Draw(Page& page, const ClipRect& clip, std::uint8_t colour, const TextStyle& style, int x,
            int y, std::string_view text);
  // Width in pixels of the text along its direction (the sum of the advances), at most INT_MAX.
  int Width(const TextStyle& style, std::string_view text);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace graphics
