#pragma once

#include <atomic>
#include <cstdint>

namespace graphics {

inline constexpr std::uint16_t kLeftButton = 1;
inline constexpr std::uint16_t kRightButton = 2;
inline constexpr std::uint16_t kMiddleButton = 4;
inline constexpr std::uint16_t kShiftHeld = 8;
inline constexpr std::uint16_t kCtrlHeld = 16;

struct PointerSnapshot {
  std::uint16_t x = 0;
  std::uint16_t y = 0;
  std::uint16_t buttons = 0;
};

// The pointer as of the last pointer message, written by the window's thread and read by the
// program's. Position and buttons are stored together so that a reader never sees half a message.
class PointerState {
 public:
  // Positions outside the 16-bit range (a captured pointer left of or above the window) wrap.
  void Set(int x, int y, std::uint16_t buttons) {
    std::uint64_t packed = std::uint64_t(std::uint16_t(x)) | std::uint64_t(std::uint16_t(y)) << 16 |
                           std::uint64_t(buttons) << 32;
    packed_.store(packed, std::memory_order_release);
  }
  PointerSnapshot Get() const {
    std::uint64_t packed = packed_.load(std::memory_order_acquire);
    return {std::uint16_t(packed), std::uint16_t(packed >> 16), std::uint16_t(packed >> 32)};
  }

 private:
  std::atomic<std::uint64_t> packed_{0};
};

}  // namespace graphics
