/*
 * Each call is made again on the target at once, with the same arguments, and its answer is
 * returned. Nothing is queued or remembered here, so pages, pen and input state stay with the
 * target. A derived class can act before or after a call and then pass it on through this class's
 * version or through Target().
 */
#pragma once

#include "graphics/platform/platform.h"

namespace graphics {

// Passes every call on to another platform unchanged. A platform that changes or watches a few
// calls (a recorder, a scripted input) derives from this and overrides only those.
class ForwardingPlatform : public Platform {
 public:
  // The target is not owned and must outlive this object. Copies of this object would share the
  // one target.
  explicit ForwardingPlatform(Platform& target) : target_(&target) {}

  // The driver and mode go on by reference, so anything the target writes to them reaches the
  // caller. An override that wants the requested values must read them before forwarding.
  OpenStatus OpenGraphWindow(std::int16_t& driver, std::int16_t& mode,
                             std::string_view caption) override {
    return target_->OpenGraphWindow(driver, mode, caption);
  }
  void CloseGraphWindow() override { target_->CloseGraphWindow(); }
  std::int16_t ScreenMaxX() override { return target_->ScreenMaxX(); }
  std::int16_t ScreenMaxY() override { return target_->ScreenMaxY(); }
  void SetDrawPage(std::int16_t page) override { target_->SetDrawPage(page); }
  void SetShownPage(std::int16_t page) override { target_->SetShownPage(page); }
  void ClearScreen() override { target_->ClearScreen(); }
  void SetDrawArea(std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2,
                   bool clip) override {
    target_->SetDrawArea(x1, y1, x2, y2, clip);
  }
  void ClearDrawArea() override { target_->ClearDrawArea(); }
  void SetPenColour(Colour colour) override { target_->SetPenColour(colour); }
  void SetPenStyle(std::int16_t style, std::uint16_t pattern, std::int16_t thickness) override {
    target_->SetPenStyle(style, pattern, thickness);
  }
  void SetFillPattern(std::int16_t pattern, Colour colour) override {
    target_->SetFillPattern(pattern, colour);
  }
  void FillBox(std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2) override {
    target_->FillBox(x1, y1, x2, y2);
  }
  void OutlineBox(std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2) override {
    target_->OutlineBox(x1, y1, x2, y2);
  }
  void DrawLine(std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2) override {
    target_->DrawLine(x1, y1, x2, y2);
  }
  // LineToPoint is given no starting point, so an override that holds back a MovePen can change
  // where the target's next line begins.
  void MovePen(std::int16_t x, std::int16_t y) override { target_->MovePen(x, y); }
  void LineToPoint(std::int16_t x, std::int16_t y) override { target_->LineToPoint(x, y); }
  void DrawCircle(std::int16_t x, std::int16_t y, std::int16_t radius) override {
    target_->DrawCircle(x, y, radius);
  }
  void SetTextFont(std::int16_t font, std::int16_t direction, std::int16_t size) override {
    target_->SetTextFont(font, direction, size);
  }
  void SetTextAnchor(std::int16_t horizontal, std::int16_t vertical) override {
    target_->SetTextAnchor(horizontal, vertical);
  }
  void DrawTextAt(std::int16_t x, std::int16_t y, std::string_view text) override {
    target_->DrawTextAt(x, y, text);
  }
  // The two key calls are forwarded separately. An override that supplies keys of its own has to
  // change both, or KeyWaiting may deny a key that NextKey would give. An exception from the
  // target, such as ScriptExhausted, passes through to the caller.
  bool KeyWaiting() override { return target_->KeyWaiting(); }
  std::uint8_t NextKey() override { return target_->NextKey(); }
  std::uint16_t PointerX() override { return target_->PointerX(); }
  std::uint16_t PointerY() override { return target_->PointerY(); }
  std::uint16_t PointerButtons() override { return target_->PointerButtons(); }

 protected:
  // An override should pass its call on here or to the base version; calling its own method again
  // would recurse.
  Platform& Target() { return *target_; }

 private:
  Platform* target_;
};

}  // namespace graphics
