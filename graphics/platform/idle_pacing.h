#pragma once

#include <algorithm>
#include <chrono>

namespace graphics {

// How long a shown frame that brings nothing new may wait for input before the program goes on:
// one display refresh at first, twice as long after each further quiet frame, up to kLongest, so
// that a program counting frames still gets a few a second. A frame with a new picture, or with
// input since the frame before, never waits and starts the growth again.
class IdlePacing {
 public:
  static constexpr std::chrono::microseconds kFirst{16'667};  // one refresh at 60 Hz
  static constexpr std::chrono::microseconds kLongest{250'000};

  // The wait after a frame; quiet: the picture equals the one on show and no input arrived.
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
};

}  // namespace graphics
