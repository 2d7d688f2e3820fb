/*
 * Answers glyph requests from a table of ready-made bitmaps instead of rasterising a font.
 * ReadTable checks a table's header and size and finds its parts; characters and metrics are
 * copied, while entries and bitmaps stay in the given bytes, which must therefore outlive their
 * use. A module carrying just the ASCII glyphs starts with that table, and TakeWholeGlyphTable can
 * supply the full one later. A BakedGlyphSource changes over to it at its next Rasterise.
 */
#include <algorithm>
#include <array>
#include <cstring>
#include <optional>

#include "graphics/core/embedded_font.h"
#include "graphics/core/glyph_source.h"
#include "graphics/web/baked_glyphs_format.h"
#include "graphics/web/glyph_arrival.h"

// The table glyph_bake made, assembled into the program (baked_glyphs.S.in); complete is 1 when
// it holds every character of the font, 0 when only the ASCII ones.
extern "C" const unsigned char tg_baked_glyphs_begin[];
extern "C" const unsigned char tg_baked_glyphs_end[];
extern "C" const unsigned char tg_baked_glyphs_complete;

namespace graphics {
namespace {

using baked_glyphs::Entry;

// A table in glyph_bake's layout, its parts found.
struct Table {
  // Must ascend, because Rasterise looks characters up by binary search; ReadTable does not check
  // the order.
  std::vector<char32_t> characters;
  std::array<SizeMetrics, baked_glyphs::kSizes> metrics{};
  const unsigned char* entries = nullptr;
  const unsigned char* bitmaps = nullptr;
  const unsigned char* end = nullptr;
};

std::optional<Table> ReadTable(const unsigned char* at, const unsigned char* end) {
  baked_glyphs::Header header;
  if (end - at < std::ptrdiff_t(sizeof header)) return std::nullopt;
  // Copied out rather than read through a cast pointer, as the bytes need not be aligned for the
  // type; the reads below do the same.
  std::memcpy(&header, at, sizeof header);
  if (std::memcmp(header.magic, baked_glyphs::kMagic, sizeof header.magic) != 0)
    return std::nullopt;
  at += sizeof header;
  const std::size_t count = header.characterCount;
  // After the header come the characters, three 32-bit metrics (12 bytes) per size, then the
  // entries. A size has one entry more than there are characters, for .notdef.
  const std::size_t fixed = count * sizeof(std::uint32_t) + baked_glyphs::kSizes * 12 +
                            (count + 1) * baked_glyphs::kSizes * sizeof(Entry);
  // The bitmaps are not covered here, since their extents stand in the entries; Rasterise checks
  // them glyph by glyph.
  if (count > std::size_t(end - at) || fixed > std::size_t(end - at)) return std::nullopt;
  Table table;
  table.characters.resize(count);
  for (char32_t& c : table.characters) {
    std::uint32_t value;
    std::memcpy(&value, at, sizeof value);
    c = value;
    at += sizeof value;
  }
  for (SizeMetrics& m : table.metrics) {
    std::int32_t values[3];
    std::memcpy(values, at, sizeof values);
    m = {values[0], values[1], values[2]};
    at += sizeof values;
  }
  table.entries = at;
  table.bitmaps = at + sizeof(Entry) * (count + 1) * baked_glyphs::kSizes;
  table.end = end;
  return table;
}

std::optional<Table> wholeTable;  // from the page, when the module brought the ASCII ones only

class BakedGlyphSource : public GlyphSource {
 public:
  BakedGlyphSource()
      : table_(ReadTable(tg_baked_glyphs_begin, tg_baked_glyphs_end)),
        whole_(tg_baked_glyphs_complete != 0) {}

  bool Usable() const override { return table_.has_value(); }

  SizeMetrics Metrics(int cellHeight) override {
    if (table_)
      for (const SizeMetrics& m : table_->metrics)
        if (m.cellHeight == cellHeight) return m;
    return {cellHeight, 0, 0};
  }

  Glyph Rasterise(const SizeMetrics& metrics, char32_t character) override {
    // Both tables give the same glyphs for the characters they share.
    if (!whole_ && wholeTable) {
      // Makes the change happen once per source. Until then Metrics and Characters answer from the
      // table the source began with.
      whole_ = true;
      table_ = wholeTable;
    }
    Glyph glyph;
    // Cell heights are multiples of 8, so a height of 16 is size 2. Sizes the table lacks give an
    // empty glyph.
    const int size = metrics.cellHeight / 8;
    if (!table_ || size < 1 || size > baked_glyphs::kSizes) return glyph;
    const std::vector<char32_t>& characters = table_->characters;
    const auto found = std::lower_bound(characters.begin(), characters.end(), character);
    const std::size_t index = found != characters.end() && *found == character
                                  ? std::size_t(found - characters.begin())
                                  : characters.size();  // .notdef
    Entry entry;
    // Entries are grouped by size: with 95 characters a group has 96, so index 10 at size 2 is
    // entry 96 + 10 = 106.
    std::memcpy(
        &entry,
        table_->entries + sizeof(Entry) * ((characters.size() + 1) * std::size_t(size - 1) + index),
        sizeof entry);
    // Rows are whole bytes: a width of 9 takes 2.
    const int pitch = (entry.width + 7) / 8;
    const std::size_t room = std::size_t(table_->end - table_->bitmaps);
    // The offset is compared before it is subtracted, so the unsigned difference cannot wrap. The
    // sign tests come before the casts for the same reason.
    if (entry.width < 0 || entry.rows < 0 || entry.bitmapOffset > room ||
        std::size_t(pitch) * std::size_t(entry.rows) > room - entry.bitmapOffset)
      return glyph;
    glyph.left = entry.left;
    glyph.top = entry.top;
    glyph.width = entry.width;
    glyph.rows = entry.rows;
    glyph.advance = entry.advance;
    glyph.runs = RunsOfBitmap(table_->bitmaps + entry.bitmapOffset, glyph.rows, glyph.width, pitch);
    return glyph;
  }

  std::vector<char32_t> Characters() override {
    return table_ ? table_->characters : std::vector<char32_t>{};
  }

 private:
  std::optional<Table> table_;
  bool whole_;
};

}  // namespace

bool AllGlyphsPresent() { return tg_baked_glyphs_complete != 0 || wholeTable.has_value(); }

void TakeWholeGlyphTable(const unsigned char* table, std::size_t size) {
  // The first table that reads well stays; a rejected one leaves the place free for another try.
  // The caller's bytes must remain, as the table points into them.
  if (!wholeTable) wholeTable = ReadTable(table, table + size);
}

// The browser build carries the embedded font only as its baked glyphs: no font file, and a font
// file given here is not used.
std::span<const unsigned char> EmbeddedFont() { return {}; }

std::unique_ptr<GlyphSource> MakeGlyphSource(std::span<const unsigned char>) {
  return std::make_unique<BakedGlyphSource>();
}

}  // namespace graphics
