#pragma once

#include <cstdint>
#include <vector>

#include "bench/draw_op_recorder.h"

namespace bench {

// The boxes and box outlines of the drawing calls as pixman_fill calls on an 800 x 600 image of
// 8-bit palette entries: a box is one fill, an outline four (two rows, two columns), each clipped
// to the image first because pixman_fill does not clip. pixman has no text, lines or circles: text
// is left out, and a line or circle is refused.
class PixmanPicture {
 public:
  PixmanPicture();
  void Draw(const std::vector<DrawOp>& ops);
  const std::uint8_t* Pixels() const { return reinterpret_cast<const std::uint8_t*>(bits_.data()); }

 private:
  void Fill(int left, int top, int right, int bottom, std::uint8_t index);
  std::vector<std::uint32_t> bits_;
};

}  // namespace bench
