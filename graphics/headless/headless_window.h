#pragma once

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "graphics/core/key_codes.h"
#include "graphics/platform/surface_platform.h"

namespace graphics {

// Raised inside the program when a headless run can go no further: NextKey with nothing left to
// deliver, or more frames than the script allows. It ends the run instead of hanging the test.
struct ScriptExhausted : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The same pages, drawing and input as the real window, with no display. Input comes from a
// script of steps that run at chosen calls of the program; the shown page can be read back.
class HeadlessWindow : public SurfacePlatform {
 public:
  using Step = std::function<void(HeadlessWindow&)>;

  OpenStatus OpenGraphWindow(std::int16_t& driver, std::int16_t& mode,
                             std::string_view caption) override;
  void CloseGraphWindow() override;
  void SetShownPage(std::int16_t page) override;
  std::uint8_t NextKey() override;

  // Runs the step right after the n-th call (counting from 1) of SetShownPage has taken effect.
  void AtShownPage(int n, Step step);
  // Runs the step when the n-th call of NextKey begins, before it takes a code.
  void AtNextKey(int n, Step step);
  // After this many calls of SetShownPage the run ends with ScriptExhausted.
  void LimitFrames(int shownPageCalls) { frameLimit_ = shownPageCalls; }
  // The next OpenGraphWindow fails with this reason.
  void FailToOpen(std::string reason) { failReason_ = std::move(reason); }

  // Input, as the window thread would deliver it.
  void MovePointer(int x, int y);
  void SetButtons(std::uint16_t buttons);
  void PressKey(std::uint8_t code) { Keys().PushKey(code); }
  void PressTwoCodeKey(std::uint8_t code) { Keys().PushTwoCodeKey(code); }
  void RequestClose() { Keys().PushTwoCodeKey(keys::kCloseRequest); }

  int ShownPageCalls() const { return shownPageCalls_; }
  int NextKeyCalls() const { return nextKeyCalls_; }
  bool WasOpened() const { return opened_; }
  bool WasClosed() const { return closed_; }
  const std::string& Caption() const { return caption_; }

  // Writes the shown page as an 800 x 600 RGB PNG.
  void SaveShownPng(const std::string& path) const;

 private:
  static void RunSteps(std::multimap<int, Step>& steps, int n, HeadlessWindow& window);

  std::multimap<int, Step> atShownPage_;
  std::multimap<int, Step> atNextKey_;
  int shownPageCalls_ = 0;
  int nextKeyCalls_ = 0;
  int frameLimit_ = 100000;
  std::string failReason_;
  std::string caption_;
  bool opened_ = false;
  bool closed_ = false;
};

}  // namespace graphics
