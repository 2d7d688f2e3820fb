/*
 * Scripted steps are tied to counts of SetShownPage and NextKey calls, so input arrives at the
 * same point of every run, whatever its speed. A step changes the pointer and key state that the
 * window itself uses.
 */
#include "graphics/headless/headless_window.h"

namespace graphics {

OpenStatus HeadlessWindow::OpenGraphWindow(std::int16_t& driver, std::int16_t& mode,
                                           std::string_view caption) {
  if (std::string reason = CheckModeCodes(driver, mode); !reason.empty()) return {false, reason};
  if (!failReason_.empty()) return {false, failReason_};
  caption_ = caption;
  opened_ = true;
  ResetForOpen();
  return {true, ""};
}

void HeadlessWindow::CloseGraphWindow() {
  closed_ = true;
  MarkClosed();
}

void HeadlessWindow::SetShownPage(std::int16_t page) {
  SurfacePlatform::SetShownPage(page);
  ++shownPageCalls_;
  // Steps see the page just shown, and run before the limit is tested: with a limit of 3, the
  // third call's steps still run before it throws.
  RunSteps(atShownPage_, shownPageCalls_, *this);
  if (shownPageCalls_ >= frameLimit_) {
    throw ScriptExhausted("the program drew more frames than the script allows");
  }
}

std::uint8_t HeadlessWindow::NextKey() {
  ++nextKeyCalls_;
  // Running the steps first lets a key pressed for call n be taken by that same call.
  RunSteps(atNextKey_, nextKeyCalls_, *this);
  if (auto code = Keys().TryTake()) return *code;
  throw ScriptExhausted("the program waits for a key that the script never gives");
}

void HeadlessWindow::AtShownPage(int n, Step step) { atShownPage_.emplace(n, std::move(step)); }

void HeadlessWindow::AtNextKey(int n, Step step) { atNextKey_.emplace(n, std::move(step)); }

void HeadlessWindow::RunSteps(std::multimap<int, Step>& steps, int n, HeadlessWindow& window) {
  auto [first, last] = steps.equal_range(n);
  // Steps given for the same n run in the order they were added.
  for (auto it = first; it != last; ++it) it->second(window);
}

void HeadlessWindow::MovePointer(int x, int y) { Pointer().Set(x, y, Pointer().Get().buttons); }

void HeadlessWindow::SetButtons(std::uint16_t buttons) {
  PointerSnapshot now = Pointer().Get();
  Pointer().Set(now.x, now.y, buttons);
}

}  // namespace graphics
