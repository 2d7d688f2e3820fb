#pragma once

#include <cstdint>
#include <vector>

#include "graphics/core/page.h"
#include "graphics/core/palette.h"

namespace graphics {

// Rows `first` to `last` of a picture, both included; none when first > last.
struct RowSpan {
  int first = 0;
  int last = -1;
  bool Empty() const { return first > last; }
};

// Keeps the 32-bit picture of a page in a buffer that its owner keeps from one update to the next,
// such as a window's surface, writing only the rows of the page that changed since the last
// update: a frame loop that redraws everything changes few rows from one frame to the next.
class ArgbMirror {
 public:
  // Makes `out` (row y at out + y * pitchInPixels) hold what ConvertToArgb writes for the page,
  // writing only the rows whose indices differ from those this mirror last wrote there; every
  // row on the first update, after Forget, and when the buffer, its pitch, the palette or the
  // page's size differ from the last update. Returns the rows written, none if none changed.
  RowSpan Update(const Page& page, const Palette& palette, std::uint32_t* out, int pitchInPixels);
  // The buffer no longer holds what this mirror wrote: the next update writes every row.
  void Forget() { out_ = nullptr; }

 private:
  std::vector<std::uint8_t> written_;  // the indices as of the last update
  const std::uint32_t* out_ = nullptr;
  int pitch_ = 0;
  int width_ = 0;
  Palette palette_{};
};

}  // namespace graphics
