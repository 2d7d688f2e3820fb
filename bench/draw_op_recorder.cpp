/*
 * Copies the drawing calls of one frame into DrawOps while passing each call on to the bench
 * window, and can replay such a list on a platform. The setters track pen, fill, thickness and
 * anchor in every frame, because state set before the recorded frame still applies in it. Keep
 * joins colour and thickness to each op, and DrawOnPlatform turns the stored state back into
 * setter calls.
 */
#include "bench/draw_op_recorder.h"

#include <utility>

namespace bench {

using graphics::Colour;

namespace {

std::uint8_t PaletteEntryOf(Colour colour) {
  return graphics::PaletteIndexOf(graphics::DefaultPalette(), colour);
}

// Fills in only the kind and the coordinates; colour and thickness come from Keep, and the text
// fields from DrawTextAt.
DrawOp Op(DrawOp::Kind kind, int x1 = 0, int y1 = 0, int x2 = 0, int y2 = 0) {
  DrawOp op;
  op.kind = kind;
  op.x1 = x1;
  op.y1 = y1;
  op.x2 = x2;
  op.y2 = y2;
  return op;
}

}  // namespace

DrawOpRecorder::DrawOpRecorder(int frameToRecord, FrameHook hook)
    : BenchWindow(std::move(hook)), frameToRecord_(frameToRecord) {}

// Does nothing outside the recorded frame. Otherwise it resolves the colour to an entry of the
// default palette and stores it in three forms: the index for comparing pens, the argument for
// platform calls and the RGB value for other libraries.
void DrawOpRecorder::Keep(DrawOp op, Colour colour) {
  if (!recording_) return;
  const std::uint8_t index = PaletteEntryOf(colour);
  op.index = index;
  op.argument = graphics::PaletteColour{index};
  op.colour = graphics::DefaultPalette()[index];
  op.thickness = thickness_;
  ops_.push_back(std::move(op));
}

void DrawOpRecorder::SetShownPage(std::int16_t page) {
  // The count does not yet include this switch, hence the + 1: with frameToRecord_ 3, recording
  // starts at the third switch and stops at the fourth. The flag is set before the base call
  // because that runs the hook, whose own drawing then belongs to the new frame.
  recording_ = ShownPageCalls() + 1 == frameToRecord_;
  BenchWindow::SetShownPage(page);
}

void DrawOpRecorder::ClearScreen() {
  // A clear is kept with entry 0, whatever the pen or fill colour is.
  Keep(Op(DrawOp::kClear), graphics::PaletteColour{0});
  BenchWindow::ClearScreen();
}

void DrawOpRecorder::SetPenColour(Colour colour) {
  pen_ = colour;
  BenchWindow::SetPenColour(colour);
}

void DrawOpRecorder::SetPenStyle(std::int16_t style, std::uint16_t pattern,
                                 std::int16_t thickness) {
  // Ops know two widths: 3 stays 3, and any other value, such as 2, is kept as 1.
  thickness_ = thickness == 3 ? 3 : 1;
  BenchWindow::SetPenStyle(style, pattern, thickness);
}

void DrawOpRecorder::SetFillPattern(std::int16_t pattern, Colour colour) {
  // An empty fill paints in entry 0, so it is kept as that colour and a replay can draw every box
  // solid. Other patterns are not recorded.
  fill_ = pattern == graphics::kEmptyFill ? Colour{graphics::PaletteColour{0}} : colour;
  BenchWindow::SetFillPattern(pattern, colour);
}

void DrawOpRecorder::FillBox(std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2) {
  Keep(Op(DrawOp::kFillBox, x1, y1, x2, y2), fill_);
  BenchWindow::FillBox(x1, y1, x2, y2);
}

void DrawOpRecorder::OutlineBox(std::int16_t x1, std::int16_t y1, std::int16_t x2,
                                std::int16_t y2) {
  Keep(Op(DrawOp::kOutlineBox, x1, y1, x2, y2), pen_);
  BenchWindow::OutlineBox(x1, y1, x2, y2);
}

void DrawOpRecorder::DrawLine(std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2) {
  Keep(Op(DrawOp::kLine, x1, y1, x2, y2), pen_);
  BenchWindow::DrawLine(x1, y1, x2, y2);
}

void DrawOpRecorder::DrawCircle(std::int16_t x, std::int16_t y, std::int16_t radius) {
  Keep(Op(DrawOp::kCircle, x, y, radius), pen_);
  BenchWindow::DrawCircle(x, y, radius);
}

void DrawOpRecorder::SetTextAnchor(std::int16_t horizontal, std::int16_t vertical) {
  horizontal_ = horizontal;
  vertical_ = vertical;
  BenchWindow::SetTextAnchor(horizontal, vertical);
}

void DrawOpRecorder::DrawTextAt(std::int16_t x, std::int16_t y, std::string_view text) {
  DrawOp op = Op(DrawOp::kText, x, y);
  op.horizontal = horizontal_;
  op.vertical = vertical_;
  // The op takes its own copy of the characters, since the caller's view may not last until the
  // replay.
  op.text = text;
  Keep(std::move(op), pen_);
  BenchWindow::DrawTextAt(x, y, text);
}

void DrawOnPlatform(const std::vector<DrawOp>& ops, graphics::Platform& platform) {
  // Pen thickness and text anchor are set only when they change, as the programs set them.
  int thickness = 0, horizontal = -1, vertical = -1;
  // Recorded thickness is 1 or 3, so the starting value 0 makes the first op that uses the pen set
  // the style. The colour is set for each such op, even when it repeats.
  auto pen = [&](const DrawOp& op) {
    platform.SetPenColour(op.argument);
    if (op.thickness == thickness) return;
    thickness = op.thickness;
    platform.SetPenStyle(graphics::kSolidLine, 0, std::int16_t(thickness));
  };
  // The recorder took these values from 16-bit arguments, so narrowing them back loses nothing.
  auto at = [](int value) { return std::int16_t(value); };
  for (const DrawOp& op : ops) {
    switch (op.kind) {
      case DrawOp::kClear:
        platform.ClearScreen();
        break;
      case DrawOp::kFillBox:
        // The fill is set for every box without a check for change, and it leaves the pen state
        // tracked above untouched.
        platform.SetFillPattern(graphics::kSolidFill, op.argument);
        platform.FillBox(at(op.x1), at(op.y1), at(op.x2), at(op.y2));
        break;
      case DrawOp::kOutlineBox:
        pen(op);
        platform.OutlineBox(at(op.x1), at(op.y1), at(op.x2), at(op.y2));
        break;
      case DrawOp::kLine:
        pen(op);
        platform.DrawLine(at(op.x1), at(op.y1), at(op.x2), at(op.y2));
        break;
      case DrawOp::kCircle:
        pen(op);
        platform.DrawCircle(at(op.x1), at(op.y1), at(op.x2));
        break;
      case DrawOp::kText:
        pen(op);
        if (op.horizontal != horizontal || op.vertical != vertical) {
          horizontal = op.horizontal;
          vertical = op.vertical;
          platform.SetTextAnchor(at(horizontal), at(vertical));
        }
        platform.DrawTextAt(at(op.x1), at(op.y1), op.text);
        break;
    }
  }
}

}  // namespace bench
