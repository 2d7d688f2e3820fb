#pragma once

#include <cstdint>
#include <optional>

#include "graphics/platform/platform.h"

namespace trigstudy {

inline constexpr char kCaption[] = "STUDIU TRIGONOMETRIE";

// The trigonometry study: the unit circle, the cosine and sine curves and the angle chosen by the
// pointer's x, redrawn every frame until a key code waits. Returns 0, or 1 when the window
// cannot be opened.
int RunTrigStudy(graphics::Platform& platform);

// The same study with the angle of a chosen pointer x shown from the start, until the pointer
// first moves; then the pointer's x as in RunTrigStudy. Run takes the platform alone, as the
// browser build's Asyncify list expects of every function that a program's turn can be inside.
class TrigStudyFrom {
 public:
  explicit TrigStudyFrom(std::optional<std::uint16_t> startX)
      : startX_(startX), shownX_(startX.value_or(0)) {}
  int Run(graphics::Platform& platform);
  // The pointer x of the frame drawn last; before the first, the chosen x or 0.
  std::uint16_t ShownX() const { return shownX_; }

 private:
  std::optional<std::uint16_t> startX_;
  std::uint16_t shownX_;
};

}  // namespace trigstudy
