/*
 * Counts a frame after each forwarded page change and hands that count to the script and marks.
 */
#include "bench/window/scripted_platform.h"

namespace window_figures {

void ScriptedPlatform::SetShownPage(std::int16_t page) {
  window_.SetShownPage(page);
  ++begun_;
  if (begun_ == 1 || begun_ == frames_) onMark_(begun_);
}

PointerInput ScriptedPlatform::Pointer() {
  window_.PointerButtons();
  return script_(begun_);
}

}  // namespace window_figures
