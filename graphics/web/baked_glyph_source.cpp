#include <algorithm>
#include <array>
#include <cstring>

#include "graphics/core/embedded_font.h"
#include "graphics/core/glyph_source.h"
#include "graphics/web/baked_glyphs_format.h"

// The table glyph_bake made, assembled into the program (baked_glyphs.S.in).
extern "C" const unsigned char tg_baked_glyphs_begin[];
extern "C" const unsigned char tg_baked_glyphs_end[];

namespace graphics {
namespace {

using baked_glyphs::Entry;

class BakedGlyphSource : public GlyphSource {
 public:
  BakedGlyphSource() {
    const unsigned char* at = tg_baked_glyphs_begin;
    baked_glyphs::Header header;
    std::memcpy(&header, at, sizeof header);
    if (std::memcmp(header.magic, baked_glyphs::kMagic, sizeof header.magic) != 0) return;
    at += sizeof header;
    characters_.resize(header.characterCount);
    for (char32_t& c : characters_) {
      std::uint32_t value;
      std::memcpy(&value, at, sizeof value);
      c = value;
      at += sizeof value;
    }
    for (SizeMetrics& m : metrics_) {
      std::int32_t values[3];
      std::memcpy(values, at, sizeof values);
      m = {values[0], values[1], values[2]};
      at += sizeof values;
    }
    entries_ = at;
    bitmaps_ = at + sizeof(Entry) * (characters_.size() + 1) * metrics_.size();
    usable_ = bitmaps_ <= tg_baked_glyphs_end;
  }

  bool Usable() const override { return usable_; }

  SizeMetrics Metrics(int cellHeight) override {
    for (const SizeMetrics& m : metrics_)
      if (m.cellHeight == cellHeight) return m;
    return {cellHeight, 0, 0};
  }

  Glyph Rasterise(const SizeMetrics& metrics, char32_t character) override {
    Glyph glyph;
    const int size = metrics.cellHeight / 8;
    if (!usable_ || size < 1 || size > int(metrics_.size())) return glyph;
    const auto found = std::lower_bound(characters_.begin(), characters_.end(), character);
    const std::size_t index = found != characters_.end() && *found == character
                                  ? std::size_t(found - characters_.begin())
                                  : characters_.size();  // .notdef
    Entry entry;
    std::memcpy(
        &entry,
        entries_ + sizeof(Entry) * ((characters_.size() + 1) * std::size_t(size - 1) + index),
        sizeof entry);
    glyph.left = entry.left;
    glyph.top = entry.top;
    glyph.width = entry.width;
    glyph.rows = entry.rows;
    glyph.advance = entry.advance;
    glyph.runs =
        RunsOfBitmap(bitmaps_ + entry.bitmapOffset, glyph.rows, glyph.width, (glyph.width + 7) / 8);
    return glyph;
  }

  std::vector<char32_t> Characters() override { return characters_; }

 private:
  std::vector<char32_t> characters_;
  std::array<SizeMetrics, baked_glyphs::kSizes> metrics_{};
  const unsigned char* entries_ = nullptr;
  const unsigned char* bitmaps_ = nullptr;
  bool usable_ = false;
};

}  // namespace

// The browser build carries the embedded font only as its baked glyphs: no font file, and a font
// file given here is not used.
std::span<const unsigned char> EmbeddedFont() { return {}; }

std::unique_ptr<GlyphSource> MakeGlyphSource(std::span<const unsigned char>) {
  return std::make_unique<BakedGlyphSource>();
}

}  // namespace graphics
