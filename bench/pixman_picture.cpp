/*
 * Replays recorded drawing calls as pixman fills into one 8-bit picture held in 32-bit words. Draw
 * turns each box or outline into rectangles with inclusive edges, and Fill clips them before
 * pixman writes. The picture carries over from one Draw to the next until a clear call wipes it.
 */
#include "bench/pixman_picture.h"

#include <pixman.h>

#include <algorithm>
#include <stdexcept>

#include "graphics/core/page.h"

namespace bench {

namespace {

constexpr int kWidth = graphics::kSurfaceWidth;
constexpr int kHeight = graphics::kSurfaceHeight;
// pixman_fill takes its stride in 32-bit words, and four 8-bit pixels share a word: 800 pixels
// make 200 words.
constexpr int kStrideInWords = kWidth / 4;

}  // namespace

PixmanPicture::PixmanPicture() : bits_(std::size_t(kStrideInWords) * kHeight) {}

void PixmanPicture::Fill(int left, int top, int right, int bottom, std::uint8_t index) {
  left = std::max(left, 0);
  top = std::max(top, 0);
  right = std::min(right, kWidth - 1);
  bottom = std::min(bottom, kHeight - 1);
  // A box wholly outside ends up inverted by the clipping: columns 810 to 820 become 810 to 799.
  if (left > right || top > bottom) return;
  pixman_fill(bits_.data(), kStrideInWords, 8, left, top, right - left + 1, bottom - top + 1,
              index);
}

void PixmanPicture::Draw(const std::vector<DrawOp>& ops) {
  for (const DrawOp& op : ops) {
    // The corners may come in either order, while Fill takes an inverted box as empty.
    const int left = std::min(op.x1, op.x2), right = std::max(op.x1, op.x2);
    const int top = std::min(op.y1, op.y2), bottom = std::max(op.y1, op.y2);
    switch (op.kind) {
      case DrawOp::kClear:
        Fill(0, 0, kWidth - 1, kHeight - 1, 0);
        break;
      case DrawOp::kFillBox:
        Fill(left, top, right, bottom, op.index);
        break;
      case DrawOp::kOutlineBox:
        Fill(left, top, right, top, op.index);
        Fill(left, bottom, right, bottom, op.index);
        Fill(left, top, left, bottom, op.index);
        Fill(right, top, right, bottom, op.index);
        break;
      case DrawOp::kText:
        break;
      case DrawOp::kLine:
      case DrawOp::kCircle:
        throw std::logic_error("the pixman picture has boxes and outlines only");
    }
  }
}

}  // namespace bench
