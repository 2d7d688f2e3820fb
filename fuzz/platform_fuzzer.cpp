// Any sequence of platform calls with any arguments: coordinates over the whole 16-bit range,
// every pen style, thickness, fill, anchor and font value, texts of any bytes, draw areas of any
// corners, page numbers outside 0 to 3, closing and reopening. The sanitizers catch a write
// outside a page (each page is its own allocation); the harness checks that a clipped drawing
// changes nothing outside its rectangle, that boxes and clears set exactly their pixels, and that
// the calls the platform must ignore change neither picture nor state: a second window that never
// receives them must end with the same four pages.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "fuzz/byte_reader.h"
#include "fuzz/require.h"
#include "graphics/core/palette.h"
#include "graphics/headless/headless_window.h"

namespace {

using graphics::ClipRect;
using graphics::HeadlessWindow;
using graphics::kSurfaceHeight;
using graphics::kSurfaceWidth;

// A page as the window shows it, one 0xAARRGGBB value per pixel, row by row.
using ArgbPixels = std::vector<std::uint32_t>;

const std::uint32_t* PixelAt(const ArgbPixels& picture, int x, int y) {
  return picture.data() + std::size_t(y) * kSurfaceWidth + x;
}

std::uint32_t Argb(std::uint8_t index) {
  const graphics::Rgb rgb = graphics::DefaultPalette()[index];
  return 0xFF000000u | std::uint32_t(rgb.red) << 16 | std::uint32_t(rgb.green) << 8 | rgb.blue;
}

// Reads any page through the shown-page path, showing it for the moment of the copy, into a
// buffer kept by the caller: CopyOfPage allocates a page per call, which under the sanitizers
// costs more than most of the drawing it checks.
void ReadPage(HeadlessWindow& window, int page, ArgbPixels& out) {
  const std::int16_t shown = window.ShownPageNumber();
  out.resize(std::size_t(kSurfaceWidth) * kSurfaceHeight);
  window.SetShownPage(std::int16_t(page));
  window.CopyShownArgb(out.data(), kSurfaceWidth);
  window.SetShownPage(shown);
}

// A rectangle of page pixels, corners in order; empty when x1 > x2 or y1 > y2.
struct Box {
  int x1, y1, x2, y2;
  bool Contains(int x, int y) const { return x >= x1 && x <= x2 && y >= y1 && y <= y2; }
};

Box Ordered(int x1, int y1, int x2, int y2) {
  return {std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
}

Box OnSurface(const Box& box) {
  return {std::max(box.x1, 0), std::max(box.y1, 0), std::min(box.x2, kSurfaceWidth - 1),
          std::min(box.y2, kSurfaceHeight - 1)};
}

Box Intersection(const Box& a, const Box& b) {
  return {std::max(a.x1, b.x1), std::max(a.y1, b.y1), std::min(a.x2, b.x2), std::min(a.y2, b.y2)};
}

const Box kSurface{0, 0, kSurfaceWidth - 1, kSurfaceHeight - 1};

graphics::Colour ReadColour(fuzz::ByteReader& in) {
  if (in.Flag()) return graphics::PaletteColour{in.Byte()};
  return graphics::NamedColour{in.Byte(), in.Byte(), in.Byte()};
}

// Every pixel outside `box` equal in both pages, compared a row piece at a time.
bool SameOutside(const ArgbPixels& before, const ArgbPixels& after, const Box& box) {
  const auto same = [&](int y, int x1, int x2) {
    return x1 > x2 || std::memcmp(PixelAt(before, x1, y), PixelAt(after, x1, y),
                                  std::size_t(x2 - x1 + 1) * sizeof(std::uint32_t)) == 0;
  };
  for (int y = 0; y < kSurfaceHeight; ++y) {
    const bool crosses = y >= box.y1 && y <= box.y2 && box.x1 <= box.x2;
    if (!crosses) {
      if (!same(y, 0, kSurfaceWidth - 1)) return false;
    } else if (!same(y, 0, std::min(box.x1, kSurfaceWidth) - 1) ||
               !same(y, std::max(box.x2 + 1, 0), kSurfaceWidth - 1)) {
      return false;
    }
  }
  return true;
}

bool AllOf(const ArgbPixels& picture, const Box& box, std::uint8_t colour) {
  if (box.x1 > box.x2) return true;
  const ArgbPixels row(std::size_t(box.x2 - box.x1 + 1), Argb(colour));
  for (int y = box.y1; y <= box.y2; ++y) {
    if (std::memcmp(PixelAt(picture, box.x1, y), row.data(), row.size() * sizeof row[0]) != 0) {
      return false;
    }
  }
  return true;
}

// What the harness knows of the platform's state, from the calls it made.
struct Model {
  bool open = true;
  int drawPage = 0;
  int areaX1 = 0, areaY1 = 0, areaX2 = kSurfaceWidth - 1, areaY2 = kSurfaceHeight - 1;
  bool clip = false;
  int fillPattern = graphics::kSolidFill;
  std::uint8_t fillColour = 15;

  bool AreaInOrder() const { return areaX1 <= areaX2 && areaY1 <= areaY2; }

  // Where a drawing may change pixels: the area's rectangle with clip on, else the surface.
  Box Allowed() const {
    if (!clip) return kSurface;
    return Intersection(OnSurface(Ordered(areaX1, areaY1, areaX2, areaY2)), kSurface);
  }
};

class Harness {
 public:
  // Both windows are opened afresh, which puts pages and state to their start values.
  Harness(fuzz::ByteReader& in, HeadlessWindow& window, HeadlessWindow& shadow)
      : in_(in), window_(window), shadow_(shadow) {
    Open(window_);
    Open(shadow_);
    window_.MovePointer(0, 0);
    window_.SetButtons(0);
    // Reading pages shows each for a moment; those switches are no frames of a program.
    window_.LimitFrames(std::numeric_limits<int>::max());
    shadow_.LimitFrames(std::numeric_limits<int>::max());
  }

  void Step() {
    switch (in_.Below(20)) {
      case 0: {
        const std::int16_t page = PageNumber();
        window_.SetDrawPage(page);
        if (page >= 0 && page < graphics::kPageCount) {
          shadow_.SetDrawPage(page);
          model_.drawPage = page;
        }
        break;
      }
      case 1: {
        const std::int16_t page = PageNumber();
        const std::int16_t shownBefore = window_.ShownPageNumber();
        window_.SetShownPage(page);
        if (page >= 0 && page < graphics::kPageCount) {
          shadow_.SetShownPage(page);
        } else {
          fuzz::Require(window_.ShownPageNumber() == shownBefore,
                        "a page number outside 0 to 3 changed the shown page");
        }
        break;
      }
      case 2:
        Drawing([&](graphics::Platform& p) { p.ClearScreen(); }, kSurface, kSurface, 0);
        break;
      case 3: {
        const std::int16_t x1 = Coordinate(), y1 = Coordinate(), x2 = Coordinate(),
                           y2 = Coordinate();
        const bool clip = in_.Flag();
        Both([&](graphics::Platform& p) { p.SetDrawArea(x1, y1, x2, y2, clip); });
        model_.areaX1 = x1, model_.areaY1 = y1, model_.areaX2 = x2, model_.areaY2 = y2;
        model_.clip = clip;
        break;
      }
      case 4: {
        // The area is cleared whatever the clip; reversed corners promise nothing inside.
        const Box area =
            OnSurface(Ordered(model_.areaX1, model_.areaY1, model_.areaX2, model_.areaY2));
        Drawing([&](graphics::Platform& p) { p.ClearDrawArea(); }, area,
                model_.AreaInOrder() ? area : Box{0, 0, -1, -1}, 0);
        break;
      }
      case 5: {
        const graphics::Colour colour = ReadColour(in_);
        Both([&](graphics::Platform& p) { p.SetPenColour(colour); });
        break;
      }
      case 6: {
        const std::int16_t style = SmallOrAny(6), thickness = SmallOrAny(5);
        const std::uint16_t pattern = in_.U16();
        window_.SetPenStyle(style, pattern, thickness);
        // Thicknesses other than 3 draw as 1.
        shadow_.SetPenStyle(style, pattern, thickness == 3 ? 3 : 1);
        break;
      }
      case 7: {
        const std::int16_t pattern = SmallOrAny(3);
        const graphics::Colour colour = ReadColour(in_);
        Both([&](graphics::Platform& p) { p.SetFillPattern(pattern, colour); });
        model_.fillPattern = pattern;
        model_.fillColour = graphics::PaletteIndexOf(graphics::DefaultPalette(), colour);
        break;
      }
      case 8: {
        const std::int16_t x1 = Coordinate(), y1 = Coordinate(), x2 = Coordinate(),
                           y2 = Coordinate();
        const Box box =
            Ordered(x1 + model_.areaX1, y1 + model_.areaY1, x2 + model_.areaX1, y2 + model_.areaY1);
        const Box filled = Intersection(box, model_.Allowed());
        // A clip rectangle given by reversed corners promises only that nothing outside changes.
        const bool knownColour = (model_.fillPattern == graphics::kEmptyFill ||
                                  model_.fillPattern == graphics::kSolidFill) &&
                                 (!model_.clip || model_.AreaInOrder());
        const std::uint8_t colour =
            model_.fillPattern == graphics::kEmptyFill ? 0 : model_.fillColour;
        Drawing([&](graphics::Platform& p) { p.FillBox(x1, y1, x2, y2); }, filled,
                knownColour ? filled : Box{0, 0, -1, -1}, colour);
        break;
      }
      case 9: {
        const std::int16_t x1 = Coordinate(), y1 = Coordinate(), x2 = Coordinate(),
                           y2 = Coordinate();
        Drawing([&](graphics::Platform& p) { p.OutlineBox(x1, y1, x2, y2); });
        break;
      }
      case 10: {
        const std::int16_t x1 = Coordinate(), y1 = Coordinate(), x2 = Coordinate(),
                           y2 = Coordinate();
        Drawing([&](graphics::Platform& p) { p.DrawLine(x1, y1, x2, y2); });
        break;
      }
      case 11: {
        const std::int16_t x = Coordinate(), y = Coordinate();
        Both([&](graphics::Platform& p) { p.MovePen(x, y); });
        break;
      }
      case 12: {
        const std::int16_t x = Coordinate(), y = Coordinate();
        Drawing([&](graphics::Platform& p) { p.LineToPoint(x, y); });
        break;
      }
      case 13: {
        const std::int16_t x = Coordinate(), y = Coordinate(), radius = Coordinate();
        Drawing([&](graphics::Platform& p) { p.DrawCircle(x, y, radius); });
        break;
      }
      case 14: {
        const std::int16_t font = SmallOrAny(11), direction = SmallOrAny(3), size = SmallOrAny(12);
        Both([&](graphics::Platform& p) { p.SetTextFont(font, direction, size); });
        break;
      }
      case 15: {
        const std::int16_t horizontal = SmallOrAny(4), vertical = SmallOrAny(4);
        Both([&](graphics::Platform& p) { p.SetTextAnchor(horizontal, vertical); });
        break;
      }
      case 16: {
        const std::int16_t x = Coordinate(), y = Coordinate();
        const std::string text = in_.Text(24);
        Drawing([&](graphics::Platform& p) { p.DrawTextAt(x, y, text); });
        break;
      }
      case 17:
        Keys();
        break;
      case 18: {
        const int x = in_.I32(), y = in_.I32();
        const std::uint16_t buttons = in_.U16();
        window_.MovePointer(x, y);
        window_.SetButtons(buttons);
        // Positions beyond 16 bits wrap, as a captured pointer's do.
        fuzz::Require(window_.PointerX() == std::uint16_t(x) &&
                          window_.PointerY() == std::uint16_t(y) &&
                          window_.PointerButtons() == buttons,
                      "the pointer does not read back as set");
        break;
      }
      default:
        if (in_.Below(4) == 0) Reopen();
        if (in_.Below(4) == 0) OpenWithOtherCodes();
        break;
    }
  }

  // Both windows went through the same valid calls, so every page must agree.
  void CompareWithShadow() {
    fuzz::Require(window_.ShownPageNumber() == shadow_.ShownPageNumber(),
                  "an ignored call changed the shown page");
    for (int page = 0; page < graphics::kPageCount; ++page) {
      ReadPage(window_, page, before_);
      ReadPage(shadow_, page, after_);
      fuzz::Require(before_ == after_, "an ignored call changed what later calls draw");
    }
  }

 private:
  static void Open(HeadlessWindow& window) {
    std::int16_t driver = graphics::kDriver256Colours, mode = graphics::kMode800x600;
    window.OpenGraphWindow(driver, mode, "FUZZ");
  }

  // Mostly near the surface, where drawing shows; sometimes anywhere in the 16-bit range.
  std::int16_t Coordinate() {
    if (in_.Below(4) == 0) return in_.I16();
    return static_cast<std::int16_t>(in_.InRange(-40, 840));
  }

  std::int16_t PageNumber() {
    return in_.Flag() ? static_cast<std::int16_t>(in_.Below(4)) : in_.I16();
  }

  // Usually one of the first `count` values, otherwise any 16-bit value.
  std::int16_t SmallOrAny(int count) {
    if (in_.Below(4) == 0) return in_.I16();
    return static_cast<std::int16_t>(in_.Below(count));
  }

  template <typename Call>
  void Both(Call&& call) {
    call(window_);
    call(shadow_);
  }

  // A drawing call on both windows. Pixels outside what the model allows must not change; when
  // `exact` is not empty, every pixel in it must become `colour`. A closed window changes nothing.
  template <typename Call>
  void Drawing(Call&& call, Box allowed, Box exact, std::uint8_t colour) {
    if (!model_.open) allowed = Box{0, 0, -1, -1};
    // Copying a page is most of a call's cost; skip it when the whole surface may change.
    const bool bounded = allowed.x1 > 0 || allowed.y1 > 0 || allowed.x2 < kSurfaceWidth - 1 ||
                         allowed.y2 < kSurfaceHeight - 1;
    if (bounded) ReadPage(window_, model_.drawPage, before_);
    Both(call);
    if (!bounded && exact.x1 > exact.x2) return;
    ReadPage(window_, model_.drawPage, after_);
    fuzz::Require(!bounded || SameOutside(before_, after_, allowed),
                  model_.open ? "a drawing changed pixels outside its clip rectangle"
                              : "a closed window was drawn on");
    if (model_.open) {
      fuzz::Require(AllOf(after_, exact, colour), "a box or clear missed pixels of its rectangle");
    }
  }

  template <typename Call>
  void Drawing(Call&& call) {
    Drawing(call, model_.Allowed(), Box{0, 0, -1, -1}, 0);
  }

  void Keys() {
    const std::uint8_t code = in_.Byte();
    switch (in_.Below(3)) {
      case 0:
        window_.PressKey(code);
        break;
      case 1:
        window_.PressTwoCodeKey(code);
        break;
      default:
        if (window_.KeyWaiting()) window_.NextKey();
        break;
    }
    fuzz::Require(window_.Keys().Size() <= graphics::KeyQueue::kCapacity,
                  "the key queue holds more than 31 codes");
  }

  // Codes other than driver 3 with mode 6 open nothing and change nothing, open or closed.
  void OpenWithOtherCodes() {
    std::int16_t driver = in_.I16(), mode = in_.I16();
    if (driver == graphics::kDriver256Colours && mode == graphics::kMode800x600) return;
    const graphics::OpenStatus status = window_.OpenGraphWindow(driver, mode, "OTHER");
    fuzz::Require(!status.opened && !status.reason.empty(),
                  "codes other than driver 3 with mode 6 opened the window");
  }

  void Reopen() {
    Both([](graphics::Platform& p) { p.CloseGraphWindow(); });
    model_.open = false;
    if (in_.Flag()) {
      Open(window_);
      Open(shadow_);
      model_ = Model{};
      fuzz::Require(window_.ShownPageNumber() == 0 && !window_.KeyWaiting(),
                    "a reopened window does not start on page 0 with no keys");
      for (int page = 0; page < graphics::kPageCount; ++page) {
        ReadPage(window_, page, after_);
        fuzz::Require(AllOf(after_, kSurface, 0), "a reopened window does not start black");
      }
    }
  }

  fuzz::ByteReader& in_;
  HeadlessWindow& window_;
  HeadlessWindow& shadow_;
  Model model_;
  static inline ArgbPixels before_, after_;  // kept from call to call, never reallocated
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Windows live across inputs: making one costs more than most inputs do.
  static HeadlessWindow window, shadow;
  fuzz::ByteReader in(data, size);
  Harness harness(in, window, shadow);
  for (int calls = 0; calls < 64 && !in.Empty(); ++calls) harness.Step();
  harness.CompareWithShadow();
  return 0;
}
