#include "graphics/core/text.h"

#include <algorithm>
#include <climits>

#include "graphics/core/glyph_cache.h"
#include "graphics/core/raster_span.h"
#include "graphics/core/utf8.h"

namespace graphics {

namespace {

// Positions along the text (u) and across it (v, downwards for horizontal text) relative to the
// anchor point. They are 64-bit so that any anchor point plus any text length stays exact.
struct LayoutPoint {
  std::int64_t u = 0;
  std::int64_t v = 0;
};

// Paints a glyph whose bitmap's top-left pixel sits at `corner` in layout coordinates; the
// layout maps to the page as (x + u, y + v), or turned upwards as (x + v, y - u).
void PaintGlyph(Page& page, const ClipRect& b, std::uint8_t colour, bool upwards, std::int64_t x,
                std::int64_t y, LayoutPoint corner, const Glyph& glyph) {
  if (glyph.runs.empty()) return;
  if (!upwards) {
    const std::int64_t left = x + corner.u, top = y + corner.v;
    if (left > b.x2 || left + glyph.width <= b.x1 || top > b.y2 || top + glyph.rows <= b.y1) return;
    // A glyph wholly inside, as nearly every glyph is, needs no clipping run by run.
    if (left >= b.x1 && left + glyph.width - 1 <= b.x2 && top >= b.y1 &&
        top + glyph.rows - 1 <= b.y2) {
      for (const Glyph::Run& run : glyph.runs)
        raster_detail::FillSpan(&page.At(int(left + run.column), int(top + run.row)),
                                std::size_t(run.length), colour);
      return;
    }
    for (const Glyph::Run& run : glyph.runs)
      raster_detail::FillRow(page, b, left + run.column, left + run.column + run.length - 1,
                             top + run.row, colour);
    return;
  }
  const std::int64_t left = x + corner.v, bottom = y - corner.u;
  if (left > b.x2 || left + glyph.rows <= b.x1 || bottom < b.y1 || bottom - glyph.width >= b.y2)
    return;
  for (const Glyph::Run& run : glyph.runs)
    raster_detail::FillColumn(page, b, left + run.row, bottom - run.column - run.length + 1,
                              bottom - run.column, colour);
}

std::int64_t AdvanceWidth(GlyphCache& glyphs, int size, std::string_view text) {
  std::int64_t width = 0;
  for (std::size_t at = 0; at < text.size();)
    width += glyphs.GlyphOf(size, NextCharacter(text, at)).advance;
  return width;
}

}  // namespace

struct TextRenderer::Impl {
  Impl() = default;
  explicit Impl(std::span<const unsigned char> fontFile) : glyphs(fontFile) {}
  GlyphCache glyphs;
};

TextRenderer::TextRenderer() : impl_(std::make_unique<Impl>()) {}
TextRenderer::TextRenderer(std::span<const unsigned char> fontFile)
    : impl_(std::make_unique<Impl>(fontFile)) {}
TextRenderer::~TextRenderer() = default;

void TextRenderer::Draw(Page& page, const ClipRect& clip, std::uint8_t colour,
                        const TextStyle& style, int x, int y, std::string_view text) {
  GlyphCache& glyphs = impl_->glyphs;
  const SizeMetrics& metrics = glyphs.Metrics(style.size);
  if (!glyphs.Usable() || metrics.pixelSize == 0 || text.empty()) return;
  const ClipRect bounds = raster_detail::VisiblePart(page, clip);
  if (raster_detail::IsEmpty(bounds)) return;

  std::int64_t pen = 0;
  if (style.horizontal == 1) pen = -(AdvanceWidth(glyphs, style.size, text) / 2);
  if (style.horizontal == 2) pen = -AdvanceWidth(glyphs, style.size, text);
  std::int64_t cellTop = 0;
  if (style.vertical == 1) cellTop = -(metrics.cellHeight - 1);
  if (style.vertical == 2) cellTop = -(metrics.baseline - 1);
  const std::int64_t belowBaseline = cellTop + metrics.baseline;

  for (std::size_t at = 0; at < text.size();) {
    const Glyph& glyph = glyphs.GlyphOf(style.size, NextCharacter(text, at));
    PaintGlyph(page, bounds, colour, style.direction == 1, x, y,
               {pen + glyph.left, belowBaseline - glyph.top}, glyph);
    pen += glyph.advance;
  }
}

int TextRenderer::Width(const TextStyle& style, std::string_view text) {
  if (!impl_->glyphs.Usable()) return 0;
  return int(std::min<std::int64_t>(AdvanceWidth(impl_->glyphs, style.size, text), INT_MAX));
}

}  // namespace graphics
