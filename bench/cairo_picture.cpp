/*
 * Draws recorded DrawOps on one cairo image surface that lives as long as the object. The
 * constructor sets the state that stays fixed (anti-aliasing, line caps, font), and Draw changes
 * only colour and line width. Connected lines gather in a pending path, stroked when an op cannot
 * extend it or the list ends. Draw flushes the surface last, so that FirstPixel can read its
 * memory directly.
 */
#include "bench/cairo_picture.h"

#include <cairo-ft.h>
#include <cairo.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <cmath>
#include <stdexcept>

#include "graphics/core/embedded_font.h"

namespace bench {

namespace {

constexpr double kFontPixels = 14;  // the FreeType pixel size of our text at size 2
constexpr double kCellHeight = 16;
constexpr double kBaseline = 13;

}  // namespace

struct CairoPicture::Impl {
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  cairo_font_face_t* fontFace = nullptr;
  cairo_surface_t* surface = nullptr;
  cairo_t* cr = nullptr;
};

CairoPicture::CairoPicture() : impl_(std::make_unique<Impl>()) {
  const auto font = graphics::EmbeddedFont();
  // FreeType reads a memory face from the caller's bytes without copying them, so the embedded
  // font must stay in place as long as the face.
  if (FT_Init_FreeType(&impl_->library) != 0 ||
      FT_New_Memory_Face(impl_->library, font.data(), FT_Long(font.size()), 0, &impl_->face) != 0)
    throw std::runtime_error("FreeType cannot read the embedded font");
  impl_->fontFace = cairo_ft_font_face_create_for_ft_face(impl_->face, 0);
  impl_->surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 800, 600);
  cairo_t* cr = impl_->cr = cairo_create(impl_->surface);
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
  // A square cap adds half the line width at each end, so the end pixels are covered: a 1-pixel
  // line from x 10 to 20 runs between the centres 10.5 and 20.5 and covers 10 to 21, eleven
  // pixels.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_SQUARE);
  cairo_set_font_face(cr, impl_->fontFace);
  cairo_set_font_size(cr, kFontPixels);
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_NONE);
  cairo_set_font_options(cr, options);
  cairo_font_options_destroy(options);
}

// Releases in reverse order of creation: the cairo objects go before the FreeType face they draw
// with, and the face before its library.
CairoPicture::~CairoPicture() {
  cairo_destroy(impl_->cr);
  cairo_surface_destroy(impl_->surface);
  cairo_font_face_destroy(impl_->fontFace);
  FT_Done_Face(impl_->face);
  FT_Done_FreeType(impl_->library);
}

void CairoPicture::Draw(const std::vector<DrawOp>& ops) {
  cairo_t* cr = impl_->cr;
  const DrawOp* source = nullptr;   // the op whose colour and width are set
  const DrawOp* pathEnd = nullptr;  // the last line of the unstroked path
  // Sets the source and width only when they differ from the last op's. The source pointer starts
  // null, so the first op of each Draw sets both.
  auto use = [&](const DrawOp& op) {
    if (source && source->index == op.index && source->thickness == op.thickness) return;
    cairo_set_source_rgb(cr, op.colour.red / 255.0, op.colour.green / 255.0,
                         op.colour.blue / 255.0);
    cairo_set_line_width(cr, op.thickness);
    source = &op;
  };
  auto strokePath = [&] {
    if (pathEnd) cairo_stroke(cr);
    pathEnd = nullptr;
  };
  for (const DrawOp& op : ops) {
    const bool continuesPath = op.kind == DrawOp::kLine && pathEnd && pathEnd->x2 == op.x1 &&
                               pathEnd->y2 == op.y1 && pathEnd->index == op.index &&
                               pathEnd->thickness == op.thickness;
    // The pending path must be stroked before use(op): cairo_stroke takes the colour and width
    // current at the call, so the old lines would otherwise come out in the new op's pen.
    if (!continuesPath) strokePath();
    use(op);
    const double left = std::min(op.x1, op.x2), right = std::max(op.x1, op.x2);
    const double top = std::min(op.y1, op.y2), bottom = std::max(op.y1, op.y2);
    switch (op.kind) {
      case DrawOp::kClear:
        cairo_paint(cr);
        break;
      case DrawOp::kFillBox:
        // Both corners belong to the box, hence the + 1: x from 10 to 12 fills three columns. The
        // outline below needs none, as its stroke runs through the centres 10.5 and 12.5 and the
        // line width covers the rest.
        cairo_rectangle(cr, left, top, right - left + 1, bottom - top + 1);
        cairo_fill(cr);
        break;
      case DrawOp::kOutlineBox:
        cairo_rectangle(cr, left + 0.5, top + 0.5, right - left, bottom - top);
        cairo_stroke(cr);
        break;
      case DrawOp::kLine:
        if (!continuesPath) cairo_move_to(cr, op.x1 + 0.5, op.y1 + 0.5);
        cairo_line_to(cr, op.x2 + 0.5, op.y2 + 0.5);
        pathEnd = &op;
        break;
      case DrawOp::kCircle:
        cairo_new_sub_path(cr);
        cairo_arc(cr, op.x1 + 0.5, op.y1 + 0.5, op.x2, 0, 2 * M_PI);
        cairo_stroke(cr);
        break;
      case DrawOp::kText: {
        cairo_text_extents_t extents;
        double x = op.x1;
        if (op.horizontal != 0) {
          cairo_text_extents(cr, op.text.c_str(), &extents);
          x -= op.horizontal == 1 ? std::floor(extents.x_advance / 2) : extents.x_advance;
        }
        // For y 100 the baseline is 113 with the cell's top at y, 98 for vertical 1, which puts
        // the cell's last row at y, and 101 for vertical 2.
        double baseline = op.y1 + kBaseline;
        if (op.vertical == 1) baseline -= kCellHeight - 1;
        if (op.vertical == 2) baseline -= kBaseline - 1;
        cairo_move_to(cr, x, baseline);
        cairo_show_text(cr, op.text.c_str());
        // Showing text leaves a current point after the last glyph; dropping it lets the next op
        // start from an empty path.
        cairo_new_path(cr);
        break;
      }
    }
  }
  strokePath();
  cairo_surface_flush(impl_->surface);
}

unsigned CairoPicture::FirstPixel() {
  // The top byte of an RGB24 pixel is unused and its content undefined, so it is masked off.
  return *reinterpret_cast<const unsigned*>(cairo_image_surface_get_data(impl_->surface)) &
         0xFFFFFFu;
}

}  // namespace bench
