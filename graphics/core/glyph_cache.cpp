/*
 * Keeps glyphs and cell metrics per text size, filling each entry from the glyph source on first
 * use. Every lookup goes through CacheFor, which clamps the size and works out its metrics before
 * a glyph can be rasterised with them. The bitmap-to-runs conversion used by glyph sources is here
 * too.
 */
#include "graphics/core/glyph_cache.h"

#include <algorithm>

#include "graphics/core/embedded_font.h"
#include "graphics/core/glyph_source.h"

namespace graphics {

GlyphCache::GlyphCache() : GlyphCache(EmbeddedFont()) {}
GlyphCache::GlyphCache(std::span<const unsigned char> fontFile)
    : source_(MakeGlyphSource(fontFile)) {}
GlyphCache::~GlyphCache() = default;

bool GlyphCache::Usable() const { return source_->Usable(); }

GlyphCache::SizeCache& GlyphCache::CacheFor(int size) {
  size = std::clamp(size, kSmallestSize, kLargestSize);
  // Sizes index the array directly, so slot 0 stays empty.
  std::unique_ptr<SizeCache>& cache = sizes_[std::size_t(size)];
  if (!cache) {
    cache = std::make_unique<SizeCache>();
    cache->metrics = source_->Metrics(8 * size);
  }
  return *cache;
}

const SizeMetrics& GlyphCache::Metrics(int size) { return CacheFor(size).metrics; }

// The returned reference stays valid while the cache lives: glyphs are never evicted, and a rehash
// of the unordered_map does not move its elements.
const Glyph& GlyphCache::GlyphOf(int size, char32_t character) {
  SizeCache& cache = CacheFor(size);
  if (character < cache.latin1.size()) {
    std::unique_ptr<Glyph>& glyph = cache.latin1[character];
    if (!glyph) glyph = std::make_unique<Glyph>(source_->Rasterise(cache.metrics, character));
    return *glyph;
  }
  auto found = cache.others.find(character);
  if (found == cache.others.end())
    found = cache.others.emplace(character, source_->Rasterise(cache.metrics, character)).first;
  return found->second;
}

std::vector<Glyph::Run> RunsOfBitmap(const unsigned char* bits, int rows, int width, int pitch) {
  std::vector<Glyph::Run> runs;
  for (int row = 0; row < rows; ++row) {
    const unsigned char* line = bits + std::ptrdiff_t(row) * pitch;
    const auto set = [line](int column) {
      return (line[column >> 3] & (0x80 >> (column & 7))) != 0;
    };
    for (int column = 0; column < width;) {
      if (!set(column)) {
        ++column;
        continue;
      }
      // A row byte 0x6E (01101110) of width 8 gives two runs: column 1 length 2, and column 4
      // length 3.
      const int start = column;
      while (column < width && set(column)) ++column;
      runs.push_back({row, start, column - start});
    }
  }
  return runs;
}

}  // namespace graphics
