#pragma once

#include <memory>
#include <vector>

#include "bench/draw_op_recorder.h"

namespace bench {

// The same drawing calls through cairo, as a developer would write them for an 800 x 600 RGB24
// image surface with anti-aliasing off: boxes as rectangles, outlines, lines and circles as 1- or
// 3-pixel strokes through pixel centres (connected lines of one pen as one path), text with
// cairo_show_text in Liberation Sans at 14 pixels, placed at the same anchor.
class CairoPicture {
 public:
  CairoPicture();
  ~CairoPicture();
  CairoPicture(const CairoPicture&) = delete;
  CairoPicture& operator=(const CairoPicture&) = delete;

  void Draw(const std::vector<DrawOp>& ops);
  // The top-left pixel as 0x00RRGGBB, to keep the compiler from dropping the drawing.
  unsigned FirstPixel();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace bench
