#pragma once

#include <string>
#include <vector>

#include "graphics/platform/forwarding_platform.h"

namespace graphics {

// Keeps every platform call with its arguments, in order, as text such as "DrawLine(1, 2, 3, 4)"
// or "SetPenColour(cyan)", and passes the call on to another platform when it is given one.
// Without one it answers as an open 800 x 600 window with no input: no key waits, NextKey gives
// Escape, the pointer is at (0, 0).
class CallRecorder : public ForwardingPlatform {
 public:
  explicit CallRecorder(Platform* forwardTo = nullptr)
      : ForwardingPlatform(forwardTo ? *forwardTo : NoWindowTarget()) {}

  const std::vector<std::string>& Calls() const { return calls_; }
  void Clear() { calls_.clear(); }
  // Whether queries (ScreenMaxX, KeyWaiting, Pointer...) are recorded too; they are by default.
  void RecordQueries(bool record) { recordQueries_ = record; }

  OpenStatus OpenGraphWindow(std::int16_t& driver, std::int16_t& mode,
                             std::string_view caption) override;
  void CloseGraphWindow() override;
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

 private:
  static Platform& NoWindowTarget();
  void Record(std::string call) { calls_.push_back(std::move(call)); }
  void RecordQuery(std::string call) {
    if (recordQueries_) calls_.push_back(std::move(call));
  }

  std::vector<std::string> calls_;
  bool recordQueries_ = true;
};

// "11" for a palette number; "white", "cyan", ... for the named constants; "rgb(r, g, b)" else.
std::string ColourName(Colour colour);

}  // namespace graphics
