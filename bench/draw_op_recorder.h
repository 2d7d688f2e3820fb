#pragma once

#include <string>
#include <vector>

#include "bench/bench_window.h"
#include "graphics/core/palette.h"

namespace bench {

// One drawing call with the state it was drawn with, so that another library can draw the same
// picture without knowing our platform's state rules.
struct DrawOp {
  enum Kind { kClear, kFillBox, kOutlineBox, kLine, kCircle, kText };
  Kind kind = kClear;
  std::uint8_t index = 0;  // palette entry
  // The entry as a platform call's colour argument, made once as the programs make theirs: a
  // variant built for each call is written a byte at a time and read back whole, a stall per call.
  graphics::Colour argument = graphics::PaletteColour{0};
  graphics::Rgb colour{0, 0, 0};
  int thickness = 1;
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // a circle keeps its centre in x1, y1 and radius in x2
  int horizontal = 0, vertical = 0;    // text anchor
  std::string text;
};

// A bench window that keeps the drawing calls of one chosen frame (from its shown-page switch to
// the next one) as DrawOps, in order. Only what the programs use is kept: solid pens, no drawing
// area, horizontal text. LineToPoint arrives here as DrawLine.
class DrawOpRecorder : public BenchWindow {
 public:
  DrawOpRecorder(int frameToRecord, FrameHook hook);

  const std::vector<DrawOp>& Ops() const { return ops_; }

  void SetShownPage(std::int16_t page) override;
  void ClearScreen() override;
  void SetPenColour(graphics::Colour colour) override;
  void SetPenStyle(std::int16_t style, std::uint16_t pattern, std::int16_t thickness) override;
  void SetFillPattern(std::int16_t pattern, graphics::Colour colour) override;
  void FillBox(std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2) override;
  void OutlineBox(std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2) override;
  void DrawLine(std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2) override;
  void DrawCircle(std::int16_t x, std::int16_t y, std::int16_t radius) override;
  void SetTextAnchor(std::int16_t horizontal, std::int16_t vertical) override;
  void DrawTextAt(std::int16_t x, std::int16_t y, std::string_view text) override;

 private:
  void Keep(DrawOp op, graphics::Colour colour);

  int frameToRecord_;
  bool recording_ = false;
  std::vector<DrawOp> ops_;
  graphics::Colour pen_ = graphics::kWhite, fill_ = graphics::kWhite;
  int thickness_ = 1, horizontal_ = 0, vertical_ = 0;
};

// Makes the kept calls again on a platform, each with its colour and pen set as the programs set
// them, call by call: the platform's own cost for the picture, without the program's arithmetic.
void DrawOnPlatform(const std::vector<DrawOp>& ops, graphics::Platform& platform);

}  // namespace bench
