#pragma once

#include <array>
#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "graphics/core/argb_mirror.h"
#include "graphics/core/key_queue.h"
#include "graphics/core/page.h"
#include "graphics/core/palette.h"
#include "graphics/core/pointer_state.h"
#include "graphics/core/raster.h"
#include "graphics/core/text.h"
#include "graphics/platform/platform.h"

namespace graphics {

// Empty when the codes ask for the one mode served (driver 3, mode 6); otherwise the reason.
std::string CheckModeCodes(std::int16_t driver, std::int16_t mode);

// The platform operations over four in-memory pages, a key queue and a pointer state. Subclasses
// decide how the shown page reaches a screen and where input comes from. Drawing happens on the
// program's thread; another thread may read the shown page at any time through CopyShownArgb.
class SurfacePlatform : public Platform {
 public:
  SurfacePlatform();
  ~SurfacePlatform() override;

  std::int16_t ScreenMaxX() override;
  std::int16_t ScreenMaxY() override;
  void SetDrawPage(std::int16_t page) override;
  void SetShownPage(std::int16_t page) override;
  void ClearScreen() override;
  void SetDrawArea(std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2,
                   bool clip) override;
  void ClearDrawArea() override;
  void SetPenColour(Colour colour) override;
  void SetPenStyle(std::int16_t style, std::uint16_t pattern, std::int16_t thickness) override;
  void SetFillPattern(std::int16_t pattern, Colour colour) override;
  void FillBox(std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2) override;
  void OutlineBox(std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2) override;
  void DrawLine(std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2) override;
  void MovePen(std::int16_t x, std::int16_t y) override;
  void LineToPoint(std::int16_t x, std::int16_t y) override;
  void DrawCircle(std::int16_t x, std::int16_t y, std::int16_t radius) override;
  void SetTextFont(std::int16_t font, std::int16_t direction, std::int16_t size) override;
  void SetTextAnchor(std::int16_t horizontal, std::int16_t vertical) override;
  void DrawTextAt(std::int16_t x, std::int16_t y, std::string_view text) override;
  bool KeyWaiting() override;
  std::uint8_t NextKey() override;
  std::uint16_t PointerX() override;
  std::uint16_t PointerY() override;
  std::uint16_t PointerButtons() override;

  // The shown page as 0xAARRGGBB pixels, row y at out + y * pitchInPixels.
  void CopyShownArgb(std::uint32_t* out, int pitchInPixels) const;
  // The same into a buffer kept from one call to the next, writing only the rows that changed
  // since the mirror last wrote it (see ArgbMirror); returns them.
  RowSpan MirrorShownArgb(ArgbMirror& mirror, std::uint32_t* out, int pitchInPixels) const;
  // The shown page as RGB, row by row.
  std::vector<Rgb> ShownPicture() const;
  // A copy of a page's palette indices; a hidden page only on the program's thread, which draws on
  // hidden pages without the lock.
  Page CopyOfPage(int page) const;
  std::int16_t ShownPageNumber() const;
  bool IsOpen() const { return open_; }

  KeyQueue& Keys() { return keys_; }
  PointerState& Pointer() { return pointer_; }

 protected:
  // Empties the key queue, puts pages, palette and drawing state into their start values and lets
  // drawing in.
  void ResetForOpen();
  // The same but for the keys, for a window that delivers keys as soon as it opens: it empties the
  // queue before it asks for the window instead.
  void ResetDrawingForOpen();
  void MarkClosed();
  // Called on the program's thread whenever what the window should show has changed: the shown
  // page was switched, or something was drawn on it.
  virtual void ShownPictureChanged() {}
  // Whether the last SetShownPage showed the picture that was on show before it: the page shown
  // before holds the same pixels, or it was the same page, not drawn on since. On the program's
  // thread; compares whole pages, so only for windows that wait on a repeated picture.
  bool ShownPictureRepeats() const;

 private:
  struct DrawState {
    int drawPage = 0;
    int shownPage = 0;
    Pen pen;
    int fillPattern = kSolidFill;
    std::uint8_t fillColour = 15;
    TextStyle text;
    int areaX1 = 0, areaY1 = 0, areaX2 = kSurfaceWidth - 1, areaY2 = kSurfaceHeight - 1;
    bool clip = false;
    // The clip of the area above, kept so that drawing calls need not rebuild it.
    ClipRect clipRect;
    int currentX = 0, currentY = 0;
  };

  ClipRect ClipOfArea() const;
  // The palette entry of a colour; named colours are looked up once and remembered, since a
  // program may set the same colour thousands of times per frame.
  struct NamedSlot {
    std::uint32_t key = 0;
    std::uint8_t index = 0;
  };
  static constexpr int kNamedSlotBits = 6;
  std::uint8_t IndexOf(Colour colour);
  std::uint8_t Remember(NamedSlot& slot, std::uint32_t key, NamedColour colour);
  Page& DrawPageRef() { return pages_[state_.drawPage]; }
  bool OnHiddenPage() const;
  // Runs a drawing step on the draw page; on the shown page under the page lock, telling the
  // window afterwards.
  template <typename Drawing>
  void Draw(const Drawing& drawing);
  template <typename Drawing>
  void DrawOnShownPage(Drawing drawing);

  // Guards the shown page and state_.shownPage against the window thread; this thread reads
  // state_.shownPage without it, being its only writer.
  mutable std::mutex pagesMutex_;
  std::array<Page, kPageCount> pages_;
  const Palette& palette_;
  std::array<NamedSlot, 1 << kNamedSlotBits> namedIndices_{};
  DrawState state_;
  // The page on show before the last SetShownPage, and whether the page on show was drawn on
  // then and now, since it was shown.
  int shownBefore_ = 0;
  bool shownBeforeDrawnOn_ = true;
  bool shownDrawnOn_ = true;
  TextRenderer text_;
  KeyQueue keys_;
  PointerState pointer_;
  bool open_ = false;
  static constexpr std::uint8_t kBackground = 0;
};

}  // namespace graphics
