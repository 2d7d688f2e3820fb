/*
 * Draws on pages of palette indices held in memory and hands the shown one out as colours. A
 * drawing call adds the drawing area's corner to its coordinates and passes them, with the cached
 * clip rectangle, to a rasterizer function. Drawing on a hidden page takes no lock; drawing on the
 * shown page, and changing which page that is, happen under pagesMutex_, because another thread
 * may be copying the picture. ShownPictureChanged then announces the change. While open_ is false
 * drawings are dropped, but pen, area and position settings still take effect.
 */
#include "graphics/platform/surface_platform.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "graphics/core/raster_box.h"

namespace graphics {

SurfacePlatform::SurfacePlatform() : palette_(DefaultPalette()) {}

SurfacePlatform::~SurfacePlatform() = default;

// For a platform whose keys cannot arrive before this call. WindowedPlatform empties the queue
// before it asks for the window and then calls only ResetDrawingForOpen, since clearing here would
// lose the first keys.
void SurfacePlatform::ResetForOpen() {
  keys_.Clear();
  ResetDrawingForOpen();
}

void SurfacePlatform::ResetDrawingForOpen() {
  {
    std::lock_guard lock(pagesMutex_);
    for (Page& page : pages_) std::fill(page.pixels.begin(), page.pixels.end(), kBackground);
    // Replaces the whole state, so the pen and fill settings must follow it.
    state_ = DrawState{};
    state_.pen.colour = PaletteIndexOf(palette_, kWhite);
    state_.pen.pattern = PatternOfStyle(kSolidLine, 0xFFFF);
    state_.fillColour = state_.pen.colour;
  }
  open_ = true;
  // The black page counts as newly drawn, so that the first SetShownPage after opening is not
  // taken for a repeat.
  shownDrawnOn_ = true;
  ShownPictureChanged();
}

void SurfacePlatform::MarkClosed() { open_ = false; }

std::int16_t SurfacePlatform::ScreenMaxX() { return kSurfaceWidth - 1; }
std::int16_t SurfacePlatform::ScreenMaxY() { return kSurfaceHeight - 1; }

void SurfacePlatform::SetDrawPage(std::int16_t page) {
  if (page >= 0 && page < kPageCount) state_.drawPage = page;
}

// Keeps what ShownPictureRepeats needs before overwriting it: the page shown until now, and
// whether it was drawn on since it was last shown. An ignored number leaves both as they were.
void SurfacePlatform::SetShownPage(std::int16_t page) {
  if (page < 0 || page >= kPageCount) return;
  shownBefore_ = state_.shownPage;
  shownBeforeDrawnOn_ = shownDrawnOn_;
  shownDrawnOn_ = false;
  {
    std::lock_guard lock(pagesMutex_);
    state_.shownPage = page;
  }
  if (open_) ShownPictureChanged();
}

// Ask straight after SetShownPage: drawing on either page in between would spoil the answer. A
// page compared with itself would always be equal, so there the drawn-on flag decides. No lock is
// needed, as the pages are written only on the thread that draws.
bool SurfacePlatform::ShownPictureRepeats() const {
  if (shownBefore_ == state_.shownPage) return !shownBeforeDrawnOn_;
  return pages_[std::size_t(shownBefore_)].pixels == pages_[std::size_t(state_.shownPage)].pixels;
}

// The area cut to the surface: (-10, 20) to (900, 300) gives (0, 20) to (799, 300). An area wholly
// off the surface gives a rectangle with its ends reversed.
ClipRect SurfacePlatform::ClipOfArea() const {
  ClipRect surface;
  if (!state_.clip) return surface;
  return {std::max(surface.x1, state_.areaX1), std::max(surface.y1, state_.areaY1),
          std::min(surface.x2, state_.areaX2), std::min(surface.y2, state_.areaY2)};
}

std::uint8_t SurfacePlatform::IndexOf(Colour colour) {
  if (const PaletteColour* number = std::get_if<PaletteColour>(&colour)) return number->index;
  const NamedColour named = *std::get_if<NamedColour>(&colour);
  // A direct-mapped cache keyed by the packed colour; bit 24 marks a filled slot.
  const std::uint32_t key =
      (1u << 24) | std::uint32_t(named.red) << 16 | std::uint32_t(named.green) << 8 | named.blue;
  // The top bits of the product choose the slot. Two colours may share one; the whole key is
  // compared, so the later colour then replaces the earlier and costs a new search, but never
  // gives a wrong index.
  NamedSlot& slot = namedIndices_[(key * 0x9E3779B1u) >> (32 - kNamedSlotBits)];
  if (slot.key == key) [[likely]]
    return slot.index;
  return Remember(slot, key, named);
}

// Kept out of IndexOf, so that a hit saves no registers and sets up no stack frame.
__attribute__((noinline)) std::uint8_t SurfacePlatform::Remember(NamedSlot& slot, std::uint32_t key,
                                                                 NamedColour colour) {
  slot = {key, NearestPaletteIndex(palette_, colour)};
  return slot.index;
}

// The drawings capture by value, so that a call on a hidden page keeps its arguments in registers.
template <typename Drawing>
void SurfacePlatform::Draw(const Drawing& drawing) {
  if (!open_) return;
  // The window thread reads only the shown page, and the shown page changes only on this thread,
  // under the lock: a hidden page, where the frame loops draw, needs no lock.
  if (state_.drawPage != state_.shownPage) [[likely]] {
    drawing(DrawPageRef(), state_.clipRect);
    return;
  }
  DrawOnShownPage(drawing);
}

// Apart from Draw, so that a drawing on a hidden page saves no registers for the lock's sake.
template <typename Drawing>
__attribute__((noinline)) void SurfacePlatform::DrawOnShownPage(Drawing drawing) {
  {
    std::lock_guard lock(pagesMutex_);
    drawing(DrawPageRef(), state_.clipRect);
  }
  // Lets SetShownPage tell a redrawn page from a repeated one. The notice goes out after the lock
  // is released, so that a copy can start at once.
  shownDrawnOn_ = true;
  ShownPictureChanged();
}

void SurfacePlatform::ClearScreen() {
  Draw([](Page& page, const ClipRect&) {
    std::fill(page.pixels.begin(), page.pixels.end(), kBackground);
  });
}

void SurfacePlatform::SetDrawArea(std::int16_t x1, std::int16_t y1, std::int16_t x2,
                                  std::int16_t y2, bool clip) {
  state_.areaX1 = x1;
  state_.areaY1 = y1;
  state_.areaX2 = x2;
  state_.areaY2 = y2;
  state_.clip = clip;
  // Must follow the five assignments above, which ClipOfArea reads; drawings use only this cached
  // result.
  state_.clipRect = ClipOfArea();
  state_.currentX = 0;
  state_.currentY = 0;
}

void SurfacePlatform::ClearDrawArea() {
  // The cached clip rectangle will not do, because with clip off it is the whole surface. These
  // are surface coordinates already, so no corner is added.
  const ClipRect area{std::max(0, state_.areaX1), std::max(0, state_.areaY1),
                      std::min(kSurfaceWidth - 1, state_.areaX2),
                      std::min(kSurfaceHeight - 1, state_.areaY2)};
  Draw([=](Page& page, const ClipRect&) {
    PlotFilledBox(page, area, kBackground, area.x1, area.y1, area.x2, area.y2);
  });
  state_.currentX = 0;
  state_.currentY = 0;
}

void SurfacePlatform::SetPenColour(Colour colour) { state_.pen.colour = IndexOf(colour); }

void SurfacePlatform::SetPenStyle(std::int16_t style, std::uint16_t pattern,
                                  std::int16_t thickness) {
  // An unknown style leaves the thickness unchanged too.
  if (style < kSolidLine || style > kUserLine) return;
  state_.pen.pattern = PatternOfStyle(style, pattern);
  state_.pen.thickness = thickness == 3 ? 3 : 1;
}

void SurfacePlatform::SetFillPattern(std::int16_t pattern, Colour colour) {
  state_.fillPattern = pattern;
  state_.fillColour = IndexOf(colour);
}

// A drawing on a hidden page of an open window, where the frames draw their boxes by the thousand,
// may go straight to the rasterizer's plain boxes (raster_box.h), without Draw.
bool SurfacePlatform::OnHiddenPage() const { return open_ && state_.drawPage != state_.shownPage; }

void SurfacePlatform::FillBox(std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2) {
  // The empty pattern fills with the background; every other pattern fills solidly.
  const std::uint8_t colour = state_.fillPattern == kEmptyFill ? kBackground : state_.fillColour;
  // The sums are made in int, so a corner at 1000 and an x of 32000 give 33000 without wrapping.
  const int ox = state_.areaX1, oy = state_.areaY1;
  // The short way returns false for a box it does not handle, which then takes the general path
  // below.
  if (OnHiddenPage() && PlotPlainFilledBox(DrawPageRef(), state_.clipRect, colour, x1 + ox, y1 + oy,
                                           x2 + ox, y2 + oy)) {
    return;
  }
  Draw([=](Page& page, const ClipRect& clip) {
    PlotFilledBox(page, clip, colour, x1 + ox, y1 + oy, x2 + ox, y2 + oy);
  });
}

void SurfacePlatform::OutlineBox(std::int16_t x1, std::int16_t y1, std::int16_t x2,
                                 std::int16_t y2) {
  const int ox = state_.areaX1, oy = state_.areaY1;
  if (OnHiddenPage() && PlotPlainBoxOutline(DrawPageRef(), state_.clipRect, state_.pen, x1 + ox,
                                            y1 + oy, x2 + ox, y2 + oy)) {
    return;
  }
  Draw([=, this](Page& page, const ClipRect& clip) {
    PlotBoxOutline(page, clip, state_.pen, x1 + ox, y1 + oy, x2 + ox, y2 + oy);
  });
}

void SurfacePlatform::DrawLine(std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2) {
  const int ox = state_.areaX1, oy = state_.areaY1;
  Draw([=, this](Page& page, const ClipRect& clip) {
    PlotLine(page, clip, state_.pen, x1 + ox, y1 + oy, x2 + ox, y2 + oy);
  });
  // The position is kept relative to the area, without ox and oy, because LineToPoint passes it
  // back through DrawLine, which adds them.
  state_.currentX = x2;
  state_.currentY = y2;
}

void SurfacePlatform::MovePen(std::int16_t x, std::int16_t y) {
  state_.currentX = x;
  state_.currentY = y;
}

void SurfacePlatform::LineToPoint(std::int16_t x, std::int16_t y) {
  // The casts lose nothing: the position is only ever set from 16-bit arguments or to 0.
  DrawLine(std::int16_t(state_.currentX), std::int16_t(state_.currentY), x, y);
}

void SurfacePlatform::DrawCircle(std::int16_t x, std::int16_t y, std::int16_t radius) {
  // Circles take the pen's colour and thickness but are always solid.
  Pen pen = state_.pen;
  pen.pattern = 0xFFFF;
  const int ox = state_.areaX1, oy = state_.areaY1;
  Draw([=](Page& page, const ClipRect& clip) {
    // A negative radius is drawn as 0.
    PlotCircle(page, clip, pen, x + ox, y + oy, std::max<int>(0, radius));
  });
}

void SurfacePlatform::SetTextFont(std::int16_t font, std::int16_t direction, std::int16_t size) {
  state_.text.font = font;
  state_.text.direction = direction == kUpwardText ? kUpwardText : kHorizontalText;
  // Sizes outside the range take the nearer end: 0 becomes 1 and 40 becomes 10.
  state_.text.size = std::clamp<int>(size, 1, 10);
}

void SurfacePlatform::SetTextAnchor(std::int16_t horizontal, std::int16_t vertical) {
  state_.text.horizontal = std::clamp<int>(horizontal, 0, 2);
  state_.text.vertical = std::clamp<int>(vertical, 0, 2);
}

void SurfacePlatform::DrawTextAt(std::int16_t x, std::int16_t y, std::string_view text) {
  const int ox = state_.areaX1, oy = state_.areaY1;
  Draw([=, this](Page& page, const ClipRect& clip) {
    text_.Draw(page, clip, state_.pen.colour, state_.text, x + ox, y + oy, text);
  });
  // The position is the anchor point, not the end of the text, so a following LineToPoint starts
  // there.
  state_.currentX = x;
  state_.currentY = y;
}

bool SurfacePlatform::KeyWaiting() { return keys_.Waiting(); }

std::uint8_t SurfacePlatform::NextKey() { return keys_.Take(); }

// Each getter takes its own reading, so x and y from two calls may belong to different pointer
// messages.
std::uint16_t SurfacePlatform::PointerX() { return pointer_.Get().x; }
std::uint16_t SurfacePlatform::PointerY() { return pointer_.Get().y; }
std::uint16_t SurfacePlatform::PointerButtons() { return pointer_.Get().buttons; }

void SurfacePlatform::CopyShownArgb(std::uint32_t* out, int pitchInPixels) const {
  // Held for the whole conversion, so that no page change or drawing on the shown page falls into
  // the middle of a copy.
  std::lock_guard lock(pagesMutex_);
  ConvertToArgb(pages_[state_.shownPage], palette_, out, pitchInPixels);
}

RowSpan SurfacePlatform::MirrorShownArgb(ArgbMirror& mirror, std::uint32_t* out,
                                         int pitchInPixels) const {
  std::lock_guard lock(pagesMutex_);
  return mirror.Update(pages_[state_.shownPage], palette_, out, pitchInPixels);
}

std::vector<Rgb> SurfacePlatform::ShownPicture() const {
  std::lock_guard lock(pagesMutex_);
  const Page& page = pages_[state_.shownPage];
  std::vector<Rgb> picture(page.pixels.size());
  std::transform(page.pixels.begin(), page.pixels.end(), picture.begin(),
                 [this](std::uint8_t index) { return palette_[index]; });
  return picture;
}

// The lock covers only the shown page against drawing; copy a hidden page on the thread that
// draws. A number out of range throws.
Page SurfacePlatform::CopyOfPage(int page) const {
  std::lock_guard lock(pagesMutex_);
  return pages_.at(page);
}

std::int16_t SurfacePlatform::ShownPageNumber() const {
  std::lock_guard lock(pagesMutex_);
  return std::int16_t(state_.shownPage);
}

// An empty result means the codes are accepted. WindowedPlatform checks this first, so refused
// codes leave an open window as it is.
std::string CheckModeCodes(std::int16_t driver, std::int16_t mode) {
  if (driver == kDriver256Colours && mode == kMode800x600) return "";
  return "driver code " + std::to_string(driver) + " with mode code " + std::to_string(mode) +
         " is not served; use driver 3 with mode 6 (800 x 600, 256 colours)";
}

bool OpenGraphWindowOrReport(Platform& platform, std::int16_t& driver, std::int16_t& mode,
                             std::string_view caption) {
  OpenStatus status = platform.OpenGraphWindow(driver, mode, caption);
  if (!status.opened) {
    // The caption need not end in a zero byte, so its length is passed along.
    std::fprintf(stderr, "cannot open the graphics window \"%.*s\": %s\n", int(caption.size()),
                 caption.data(), status.reason.c_str());
  }
  return status.opened;
}

}  // namespace graphics
