#include "graphics/core/glyph_cache.h"

#include <ft2build.h>

#include <algorithm>
#include FT_FREETYPE_H

#include "graphics/core/embedded_font.h"

namespace graphics {

struct GlyphCache::FreeType {
  FT_Library library = nullptr;
  FT_Face face = nullptr;

  explicit FreeType(std::span<const unsigned char> font) {
    if (FT_Init_FreeType(&library) != 0) {
      library = nullptr;
      return;
    }
    if (FT_New_Memory_Face(library, font.data(), FT_Long(font.size()), 0, &face) != 0)
      face = nullptr;
  }
  ~FreeType() {
    if (face != nullptr) FT_Done_Face(face);
    if (library != nullptr) FT_Done_FreeType(library);
  }
  FreeType(const FreeType&) = delete;
  FreeType& operator=(const FreeType&) = delete;
};

namespace {

int WholePixelsUp(FT_Pos value26dot6) { return int((value26dot6 + 63) >> 6); }

// The largest pixel size whose hinted ascender and descender fit the cell; the baseline goes
// below the ascender, and a row left over, if any, stays under the descender.
SizeMetrics ChooseMetrics(FT_Face face, int cellHeight) {
  SizeMetrics metrics{cellHeight, 0, 0};
  if (face == nullptr) return metrics;
  for (int pixelSize = cellHeight; pixelSize >= 1; --pixelSize) {
    if (FT_Set_Pixel_Sizes(face, 0, FT_UInt(pixelSize)) != 0) continue;
    const int ascent = WholePixelsUp(face->size->metrics.ascender);
    const int descent = WholePixelsUp(-face->size->metrics.descender);
    if (ascent + descent <= cellHeight) {
      metrics.pixelSize = pixelSize;
      metrics.baseline = ascent;
      return metrics;
    }
  }
  return metrics;
}

std::vector<Glyph::Run> RunsOf(const FT_Bitmap& bitmap) {
  std::vector<Glyph::Run> runs;
  if (bitmap.pixel_mode != FT_PIXEL_MODE_MONO || bitmap.buffer == nullptr) return runs;
  const int rows = int(bitmap.rows), width = int(bitmap.width), pitch = bitmap.pitch;
  for (int row = 0; row < rows; ++row) {
    // A negative pitch stores the rows bottom first.
    const unsigned char* bits = bitmap.buffer + std::ptrdiff_t(pitch >= 0 ? row : rows - 1 - row) *
                                                    (pitch >= 0 ? pitch : -pitch);
    const auto set = [bits](int column) {
      return (bits[column >> 3] & (0x80 >> (column & 7))) != 0;
    };
    for (int column = 0; column < width;) {
      if (!set(column)) {
        ++column;
        continue;
      }
      const int start = column;
      while (column < width && set(column)) ++column;
      runs.push_back({row, start, column - start});
    }
  }
  return runs;
}

}  // namespace

GlyphCache::GlyphCache() : GlyphCache(EmbeddedFont()) {}
GlyphCache::GlyphCache(std::span<const unsigned char> fontFile)
    : freeType_(std::make_unique<FreeType>(fontFile)) {}
GlyphCache::~GlyphCache() = default;

bool GlyphCache::Usable() const { return freeType_->face != nullptr; }

GlyphCache::SizeCache& GlyphCache::CacheFor(int size) {
  size = std::clamp(size, kSmallestSize, kLargestSize);
  std::unique_ptr<SizeCache>& cache = sizes_[std::size_t(size)];
  if (!cache) {
    cache = std::make_unique<SizeCache>();
    cache->metrics = ChooseMetrics(freeType_->face, 8 * size);
  }
  return *cache;
}

const SizeMetrics& GlyphCache::Metrics(int size) { return CacheFor(size).metrics; }

const Glyph& GlyphCache::GlyphOf(int size, char32_t character) {
  SizeCache& cache = CacheFor(size);
  if (character < cache.latin1.size()) {
    std::unique_ptr<Glyph>& glyph = cache.latin1[character];
    if (!glyph) glyph = std::make_unique<Glyph>(Rasterise(cache.metrics, character));
    return *glyph;
  }
  auto found = cache.others.find(character);
  if (found == cache.others.end())
    found = cache.others.emplace(character, Rasterise(cache.metrics, character)).first;
  return found->second;
}

Glyph GlyphCache::Rasterise(const SizeMetrics& metrics, char32_t character) {
  Glyph glyph;
  FT_Face face = freeType_->face;
  if (face == nullptr || metrics.pixelSize == 0) return glyph;
  if (FT_Set_Pixel_Sizes(face, 0, FT_UInt(metrics.pixelSize)) != 0) return glyph;
  // Index 0, what the font gives for a character it lacks, is its .notdef glyph.
  const FT_UInt index = FT_Get_Char_Index(face, FT_ULong(character));
  if (FT_Load_Glyph(face, index, FT_LOAD_DEFAULT | FT_LOAD_TARGET_MONO) != 0) return glyph;
  FT_GlyphSlot slot = face->glyph;
  if (FT_Render_Glyph(slot, FT_RENDER_MODE_MONO) != 0) return glyph;
  glyph.left = slot->bitmap_left;
  glyph.top = slot->bitmap_top;
  glyph.width = int(slot->bitmap.width);
  glyph.rows = int(slot->bitmap.rows);
  glyph.advance = int((slot->advance.x + 32) >> 6);
  glyph.runs = RunsOf(slot->bitmap);
  return glyph;
}

}  // namespace graphics
