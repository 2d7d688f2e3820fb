#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "graphics/core/colour.h"
#include "graphics/core/draw_styles.h"

namespace graphics {

// Driver and mode codes that open the 800 x 600 surface with a 256-entry palette.
inline constexpr std::int16_t kDriver256Colours = 3;
inline constexpr std::int16_t kMode800x600 = 6;

struct OpenStatus {
  bool opened = false;
  std::string reason;  // why the window could not be opened; empty when it opened
};

// The graphics window the programs draw through. Coordinates are relative to the drawing area,
// whose default is the whole surface. The SDL2 window, the headless window and the call recorder
// all serve this interface, so a program runs unchanged in each.
class Platform {
 public:
  virtual ~Platform() = default;

  // Opens the window with the caption; all pages black, page 0 drawn on and shown, default state.
  virtual OpenStatus OpenGraphWindow(std::int16_t& driver, std::int16_t& mode,
                                     std::string_view caption) = 0;
  // Closes the window; drawing calls afterwards change nothing.
  virtual void CloseGraphWindow() = 0;
  virtual std::int16_t ScreenMaxX() = 0;
  virtual std::int16_t ScreenMaxY() = 0;

  // Pages 0 to 3; other numbers are ignored.
  virtual void SetDrawPage(std::int16_t page) = 0;
  // The window shows that page from then on. Returns at once, unless the page holds the picture
  // already on show, and no input (pointer, button, key, close request) arrived and no key was
  // taken during the last three calls: a window on a screen then waits for input, one refresh at
  // first and longer while nothing changes, up to a quarter of a second (IdlePacing); any input
  // ends the wait. The headless window and the call recorder never wait.
  virtual void SetShownPage(std::int16_t page) = 0;
  // The whole draw page becomes the background colour, whatever the drawing area.
  virtual void ClearScreen() = 0;
  // Later coordinates are relative to (x1, y1); with clip on nothing outside the rectangle changes
  // (its edge rows and columns belong to it), with clip off only the surface's edge clips.
  virtual void SetDrawArea(std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2,
                           bool clip) = 0;
  // Every pixel of the drawing area, clipped to the surface, becomes the background colour.
  virtual void ClearDrawArea() = 0;

  virtual void SetPenColour(Colour colour) = 0;
  // style: LineStyle; pattern: the 16 bits of kUserLine, first pixel in the top bit;
  // thickness 1 or 3 (others count as 1), for lines, box outlines and circles.
  virtual void SetPenStyle(std::int16_t style, std::uint16_t pattern, std::int16_t thickness) = 0;
  virtual void SetFillPattern(std::int16_t pattern, Colour colour) = 0;

  // Every pixel from x1 to x2 and from y1 to y2, both ends included, in the fill; no outline.
  virtual void FillBox(std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2) = 0;
  // The four sides through both corners with the pen; the inside is left untouched.
  virtual void OutlineBox(std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2) = 0;
  // Both end points drawn; the current position moves to (x2, y2).
  virtual void DrawLine(std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2) = 0;
  // Sets the current position; draws nothing.
  virtual void MovePen(std::int16_t x, std::int16_t y) = 0;
  // A line from the current position to (x, y), which becomes the current position.
  virtual void LineToPoint(std::int16_t x, std::int16_t y) = 0;
  // Outline spanning x - radius ... x + radius and y - radius ... y + radius with the pen;
  // the current position is unchanged.
  virtual void DrawCircle(std::int16_t x, std::int16_t y, std::int16_t radius) = 0;

  // font: kSansSerifFont (every number draws the same font); direction: TextDirection; size n: a
  // character cell 8 * n pixels high.
  virtual void SetTextFont(std::int16_t font, std::int16_t direction, std::int16_t size) = 0;
  // horizontal: HorizontalAnchor (left end, centre, right end); vertical: VerticalAnchor (the
  // cell's top, its bottom, the baseline).
  virtual void SetTextAnchor(std::int16_t horizontal, std::int16_t vertical) = 0;
  // Draws the text in the pen colour, without a background box; the current position becomes
  // (x, y).
  virtual void DrawTextAt(std::int16_t x, std::int16_t y, std::string_view text) = 0;

  // True when a key code waits; never waits and takes nothing (the programs poll it once a frame,
  // after SetShownPage, which does the waiting).
  virtual bool KeyWaiting() = 0;
  // Takes the next key code, waiting for one without using the processor.
  virtual std::uint8_t NextKey() = 0;

  // Surface pixels and button bits (1 left, 2 right, 4 middle, 8 Shift, 16 Ctrl) as of the last
  // pointer message in the window; 0 before any.
  virtual std::uint16_t PointerX() = 0;
  virtual std::uint16_t PointerY() = 0;
  virtual std::uint16_t PointerButtons() = 0;
};

// Opens the window; when it cannot be opened, writes one line naming the reason to stderr and
// returns false, so that the program can end with status 1.
bool OpenGraphWindowOrReport(Platform& platform, std::int16_t& driver, std::int16_t& mode,
                             std::string_view caption);

}  // namespace graphics
