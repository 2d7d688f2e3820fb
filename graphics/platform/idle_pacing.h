#pragma once

#include <algorithm>
#include <chrono>

namespace graphics {

// How long a shown frame that brings nothing new may wait for input before the program goes on:
// one display refresh at first, twice as long after each further quiet frame, up to kLongest, so
// that a program counting frames still gets a few a second. A frame with a new picture, or with
// news (input, or a key taken) in it or in the two frames before it, never waits and starts the
// growth again.
class IdlePacing {
 public:
  static constexpr std::chrono::microseconds kFirst{16'667};  // one refresh at 60 Hz
  static constexpr std::chrono::microseconds kLongest{250'000};
  // A two-page loop reads its input before it shows the page it drew the frame before, and
  // lifegame draws a click's cell a frame after it switches it: input can reach the shown picture
  // three frames after the frame it arrived in, and the frames between show what was on show.
  static constexpr int kFramesAfterNews = 3;

  // Whether this frame may wait at all, given whether news arrived since the frame before; called
  // once a frame.
  bool Settled(bool news) {
    framesSinceNews_ = news ? 0 : std::min(kFramesAfterNews, framesSinceNews_ + 1);
    return framesSinceNews_ >= kFramesAfterNews;
  }

  // The wait after a frame; quiet: Settled, and the picture equals the one on show.
  std::chrono::microseconds Next(bool quiet) {
    if (!quiet) {
      next_ = kFirst;
      return std::chrono::microseconds::zero();
    }
    const std::chrono::microseconds wait = next_;
    next_ = std::min(kLongest, 2 * next_);
    return wait;
  }

 private:
  std::chrono::microseconds next_ = kFirst;
  int framesSinceNews_ = 0;  // a window just opened is news: its first pictures never wait
};

}  // namespace graphics
