#pragma once

#include <memory>
#include <span>
#include <vector>

#include "graphics/core/glyph_cache.h"

namespace graphics {

// Where glyph pixels come from. On the desktop FreeType rasterises the font; the browser has no
// FreeType, so its build reads a table that the desktop build baked from that same rasterisation.
class GlyphSource {
 public:
  virtual ~GlyphSource() = default;
  virtual bool Usable() const = 0;
  // The layout of the character cell `cellHeight` (8 * size) pixels high.
  virtual SizeMetrics Metrics(int cellHeight) = 0;
  // The glyph of the character at the metrics' pixel size; the font's .notdef box for a
  // character it lacks; empty when the source is not usable.
  virtual Glyph Rasterise(const SizeMetrics& metrics, char32_t character) = 0;
  // The characters that have a glyph of their own, ascending; every other one draws .notdef.
  virtual std::vector<char32_t> Characters() = 0;
};

// The build's source over the TrueType file, which must outlive it (the baked table ignores it).
std::unique_ptr<GlyphSource> MakeGlyphSource(std::span<const unsigned char> fontFile);

// The set pixels of a 1-bit bitmap (most significant bit first, rows `pitch` bytes apart) as runs.
std::vector<Glyph::Run> RunsOfBitmap(const unsigned char* bits, int rows, int width, int pitch);

}  // namespace graphics
