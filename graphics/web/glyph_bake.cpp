// Writes the glyph tables of the browser build: every character of the embedded font and its
// .notdef box at every text size, rasterised by this build's FreeType source, so that the
// browser draws exactly the desktop's glyph pixels; and the same for the ASCII characters alone,
// which is all the programs' own texts need and comes with the module, while the whole table
// follows the first picture. Usage: glyph_bake <whole table> <ASCII table>
#include <bit>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <vector>

#include "graphics/core/embedded_font.h"
#include "graphics/core/glyph_source.h"
#include "graphics/web/baked_glyphs_format.h"

namespace {

using namespace graphics;

template <typename T>
void Append(std::vector<char>& out, const T& value) {
  const char* bytes = reinterpret_cast<const char*>(&value);
  out.insert(out.end(), bytes, bytes + sizeof value);
}

std::vector<unsigned char> BitmapOf(const Glyph& glyph) {
  const int pitch = (glyph.width + 7) / 8;
  std::vector<unsigned char> bits(std::size_t(pitch) * std::size_t(glyph.rows));
  for (const Glyph::Run& run : glyph.runs)
    for (int x = run.column; x < run.column + run.length; ++x)
      bits[std::size_t(run.row * pitch + x / 8)] |= std::uint8_t(0x80 >> (x % 8));
  return bits;
}

// The table of the characters given, in baked_glyphs_format.h's layout.
std::vector<char> TableOf(GlyphSource& source, const std::vector<char32_t>& characters) {
  std::vector<char> out, bitmaps;
  baked_glyphs::Header header{};
  std::memcpy(header.magic, baked_glyphs::kMagic, sizeof header.magic);
  header.characterCount = std::uint32_t(characters.size());
  Append(out, header);
  for (char32_t c : characters) Append(out, std::uint32_t(c));

  std::vector<SizeMetrics> metrics;
  for (int size = 1; size <= baked_glyphs::kSizes; ++size) {
    metrics.push_back(source.Metrics(8 * size));
    Append(out, std::int32_t(metrics.back().cellHeight));
    Append(out, std::int32_t(metrics.back().pixelSize));
    Append(out, std::int32_t(metrics.back().baseline));
  }
  // The .notdef box is what any character outside the font's map draws; U+FFFF is never mapped.
  std::vector<char32_t> all = characters;
  all.push_back(0xFFFF);
  for (const SizeMetrics& m : metrics) {
    for (char32_t c : all) {
      const Glyph glyph = source.Rasterise(m, c);
      const std::vector<unsigned char> bits = BitmapOf(glyph);
      Append(out,
             baked_glyphs::Entry{std::int16_t(glyph.left), std::int16_t(glyph.top),
                                 std::int16_t(glyph.width), std::int16_t(glyph.rows),
                                 std::int16_t(glyph.advance), 0, std::uint32_t(bitmaps.size())});
      bitmaps.insert(bitmaps.end(), bits.begin(), bits.end());
    }
  }
  out.insert(out.end(), bitmaps.begin(), bitmaps.end());
  return out;
}

bool Write(const char* path, const std::vector<char>& table) {
  std::ofstream file(path, std::ios::binary);
  file.write(table.data(), std::streamsize(table.size()));
  if (file.flush()) return true;
  std::fprintf(stderr, "glyph_bake: cannot write %s\n", path);
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  static_assert(std::endian::native == std::endian::little);
  if (argc != 3) {
    std::fprintf(stderr, "usage: glyph_bake <whole table> <ASCII table>\n");
    return 2;
  }
  std::unique_ptr<GlyphSource> source = MakeGlyphSource(EmbeddedFont());
  if (!source->Usable()) {
    std::fprintf(stderr, "glyph_bake: the embedded font cannot be read\n");
    return 1;
  }
  const std::vector<char32_t> characters = source->Characters();
  std::vector<char32_t> ascii;
  for (char32_t c : characters)
    if (c < 0x80) ascii.push_back(c);
  return Write(argv[1], TableOf(*source, characters)) && Write(argv[2], TableOf(*source, ascii))
             ? 0
             : 1;
}
