#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>

#include "graphics/core/key_codes.h"

namespace graphics {

// The keyboard queue: bytes filled by the window's thread and taken by the program's thread.
// A key is one code, or two (0 and then a code) for a key without a character. The queue holds at
// most kCapacity codes; when a new key does not fit, the oldest keys are dropped whole.
class KeyQueue {
 public:
  static constexpr std::size_t kCapacity = 31;

  // Queues a whole key as the translation gives it: its one code, or 0 followed by its code.
  void Push(KeyCode key);
  void PushKey(std::uint8_t code);
  // Queues 0 followed by the code, as one key.
  void PushTwoCodeKey(std::uint8_t code);

  bool Waiting() const;
  std::size_t Size() const;
  // Takes the next code, waiting without using the processor while the queue is empty.
  std::uint8_t Take();
  std::optional<std::uint8_t> TryTake();
  void Clear();

 private:
  struct Code {
    std::uint8_t value;
    bool startsKey;
  };
  void PushCodes(std::initializer_list<std::uint8_t> codes);

  mutable std::mutex mutex_;
  std::condition_variable arrived_;
  std::deque<Code> codes_;
};

}  // namespace graphics
