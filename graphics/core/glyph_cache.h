#pragma once

#include <array>
#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

namespace graphics {

// A glyph as solid pixels. Its origin is the pen position on the baseline: the bitmap's top-left
// pixel lies `left` pixels right of it and `top` pixels above it (row -top relative to the
// baseline row 0, which is the first row below the baseline). The next glyph starts `advance`
// pixels to the right.
struct Glyph {
  // A horizontal stretch of set pixels, counted from the bitmap's top-left pixel.
  struct Run {
    int row = 0;
    int column = 0;
    int length = 0;
  };
  int left = 0;
  int top = 0;
  int width = 0;
  int rows = 0;
  int advance = 0;
  std::vector<Run> runs;
};

// The vertical layout of one text size: the character cell is `cellHeight` pixels high and the
// baseline lies `baseline` pixels below the cell's top row (so rows top .. top + baseline - 1
// are above it). The FreeType pixel size is the largest whose hinted ascender and descender
// together fit the cell; size 2 gives pixel size 14, ascender 13, descender 3, baseline 13.
struct SizeMetrics {
  int cellHeight = 0;
  int pixelSize = 0;
  int baseline = 0;
};

// The embedded font, rasterised once per (size, character) and kept. Glyphs are hinted for
// monochrome output. A character the font lacks gets its .notdef glyph; if the font cannot be
// read, `Usable` is false and every glyph is empty.
class GlyphSource;

class GlyphCache {
 public:
  static constexpr int kSmallestSize = 1;
  static constexpr int kLargestSize = 10;

  // Reads the embedded font, or the given TrueType file, which must outlive the cache.
  GlyphCache();
  explicit GlyphCache(std::span<const unsigned char> fontFile);
  ~GlyphCache();
  GlyphCache(const GlyphCache&) = delete;
  GlyphCache& operator=(const GlyphCache&) = delete;

  bool Usable() const;
  // Sizes outside kSmallestSize .. kLargestSize are taken as the nearest of the two.
  const SizeMetrics& Metrics(int size);
  const Glyph& GlyphOf(int size, char32_t character);

 private:
  struct SizeCache {
    SizeMetrics metrics;
    std::array<std::unique_ptr<Glyph>, 256> latin1;
    std::unordered_map<char32_t, Glyph> others;
  };

  SizeCache& CacheFor(int size);

  std::unique_ptr<GlyphSource> source_;
  std::array<std::unique_ptr<SizeCache>, kLargestSize + 1> sizes_;
};

}  // namespace graphics
