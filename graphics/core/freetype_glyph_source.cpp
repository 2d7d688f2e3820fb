/*
 * Opens a font from memory with FreeType and turns its characters into monochrome pixel runs. A
 * cell height is first turned into a pixel size and baseline, and rasterising then takes that
 * result to load, render and convert one glyph. Both steps set the size on the one shared face, so
 * neither relies on the size the other left. When the library or the font cannot be opened, the
 * face stays null and the methods give empty results.
 */
#include <ft2build.h>

#include FT_FREETYPE_H

#include "graphics/core/glyph_source.h"

namespace graphics {
namespace {

// FreeType's 26.6 values count 64ths of a pixel. Adding 63 before the shift rounds up, so 832
// (exactly 13 pixels) gives 13 and 833 gives 14.
int WholePixelsUp(FT_Pos value26dot6) { return int((value26dot6 + 63) >> 6); }

class FreeTypeGlyphSource : public GlyphSource {
 public:
  explicit FreeTypeGlyphSource(std::span<const unsigned char> font) {
    if (FT_Init_FreeType(&library_) != 0) {
      library_ = nullptr;
      return;
    }
    // FreeType reads the font from this memory for as long as the face exists and makes no copy,
    // so the bytes must outlive this object.
    if (FT_New_Memory_Face(library_, font.data(), FT_Long(font.size()), 0, &face_) != 0)
      face_ = nullptr;
  }
  ~FreeTypeGlyphSource() override {
    // The face goes first: FT_Done_FreeType also destroys the library's remaining faces, so the
    // face handle would be dangling afterwards.
    if (face_ != nullptr) FT_Done_Face(face_);
    if (library_ != nullptr) FT_Done_FreeType(library_);
  }
  FreeTypeGlyphSource(const FreeTypeGlyphSource&) = delete;
  FreeTypeGlyphSource& operator=(const FreeTypeGlyphSource&) = delete;

  bool Usable() const override { return face_ != nullptr; }

  // The largest pixel size whose hinted ascender and descender fit the cell; the baseline goes
  // below the ascender, and a row left over, if any, stays under the descender.
  SizeMetrics Metrics(int cellHeight) override {
    SizeMetrics metrics{cellHeight, 0, 0};
    if (face_ == nullptr) return metrics;
    for (int pixelSize = cellHeight; pixelSize >= 1; --pixelSize) {
      // Width 0 means the same as the height. A size the font refuses is skipped, and the search
      // goes on with the next smaller one.
      if (FT_Set_Pixel_Sizes(face_, 0, FT_UInt(pixelSize)) != 0) continue;
      const int ascent = WholePixelsUp(face_->size->metrics.ascender);
      // FreeType gives the descender as negative below the baseline, hence the sign change before
      // rounding up.
      const int descent = WholePixelsUp(-face_->size->metrics.descender);
      if (ascent + descent <= cellHeight) {
        metrics.pixelSize = pixelSize;
        metrics.baseline = ascent;
        return metrics;
      }
    }
    return metrics;
  }

  Glyph Rasterise(const SizeMetrics& metrics, char32_t character) override {
    Glyph glyph;
    if (face_ == nullptr || metrics.pixelSize == 0) return glyph;
    if (FT_Set_Pixel_Sizes(face_, 0, FT_UInt(metrics.pixelSize)) != 0) return glyph;
    // Index 0, what the font gives for a character it lacks, is its .notdef glyph.
    const FT_UInt index = FT_Get_Char_Index(face_, FT_ULong(character));
    if (FT_Load_Glyph(face_, index, FT_LOAD_DEFAULT | FT_LOAD_TARGET_MONO) != 0) return glyph;
    FT_GlyphSlot slot = face_->glyph;
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_MONO) != 0) return glyph;
    glyph.left = slot->bitmap_left;
    glyph.top = slot->bitmap_top;
    glyph.width = int(slot->bitmap.width);
    glyph.rows = int(slot->bitmap.rows);
    // The advance is rounded to the nearest pixel: 480 (7.5 pixels) gives 512 >> 6 = 8.
    glyph.advance = int((slot->advance.x + 32) >> 6);
    const FT_Bitmap& bitmap = slot->bitmap;
    if (bitmap.pixel_mode == FT_PIXEL_MODE_MONO && bitmap.buffer != nullptr) {
      // A negative pitch stores the rows bottom first.
      const int pitch = bitmap.pitch;
      // With 3 rows and pitch -2 the top row starts at byte 4, and the negative pitch then steps
      // back to bytes 2 and 0.
      const unsigned char* top =
          pitch >= 0 ? bitmap.buffer : bitmap.buffer + std::ptrdiff_t(glyph.rows - 1) * -pitch;
      glyph.runs = RunsOfBitmap(top, glyph.rows, glyph.width, pitch);
    }
    return glyph;
  }

  std::vector<char32_t> Characters() override {
    std::vector<char32_t> characters;
    if (face_ == nullptr) return characters;
    FT_UInt index = 0;
    // The end is marked by glyph index 0, not by the character code.
    for (FT_ULong c = FT_Get_First_Char(face_, &index); index != 0;
         c = FT_Get_Next_Char(face_, c, &index))
      characters.push_back(char32_t(c));
    return characters;
  }

 private:
  FT_Library library_ = nullptr;
  FT_Face face_ = nullptr;
};

}  // namespace

std::unique_ptr<GlyphSource> MakeGlyphSource(std::span<const unsigned char> fontFile) {
  return std::make_unique<FreeTypeGlyphSource>(fontFile);
}

}  // namespace graphics
