/*
 * Passes key codes between threads through a deque guarded by one mutex. Each push adds a whole
 * key under a single lock, so codes of two keys cannot interleave, while takers remove one code at
 * a time.
 */
#include "graphics/core/key_queue.h"

namespace graphics {

void KeyQueue::Push(KeyCode key) {
  if (key.twoCodes) {
    PushTwoCodeKey(key.code);
  } else {
    PushKey(key.code);
  }
}

void KeyQueue::PushKey(std::uint8_t code) { PushCodes({code}); }

void KeyQueue::PushTwoCodeKey(std::uint8_t code) { PushCodes({keys::kTwoCodePrefix, code}); }

void KeyQueue::PushCodes(std::initializer_list<std::uint8_t> codes) {
  {
    std::lock_guard lock(mutex_);
    // With 31 codes queued, a two-code key removes keys until at most 29 codes remain. The empty
    // check ends the loop once nothing is left to drop.
    while (!codes_.empty() && codes_.size() + codes.size() > kCapacity) {
      // Drop the oldest key whole, so that no second code is left without its 0.
      codes_.pop_front();
      while (!codes_.empty() && !codes_.front().startsKey) codes_.pop_front();
    }
    bool first = true;
    for (std::uint8_t code : codes) {
      codes_.push_back({code, first});
      first = false;
    }
  }
  // Notifying after the lock is released lets the woken thread take the mutex at once.
  arrived_.notify_one();
}

bool KeyQueue::Waiting() const {
  std::lock_guard lock(mutex_);
  return !codes_.empty();
}

std::size_t KeyQueue::Size() const {
  std::lock_guard lock(mutex_);
  return codes_.size();
}

std::uint8_t KeyQueue::Take() {
  std::unique_lock lock(mutex_);
  // The condition is tested before sleeping and after each wake-up, so an earlier push or a
  // spurious wake-up does no harm.
  arrived_.wait(lock, [this] { return !codes_.empty(); });
  std::uint8_t code = codes_.front().value;
  codes_.pop_front();
  return code;
}

std::optional<std::uint8_t> KeyQueue::TryTake() {
  std::lock_guard lock(mutex_);
  if (codes_.empty()) return std::nullopt;
  std::uint8_t code = codes_.front().value;
  codes_.pop_front();
  return code;
}

void KeyQueue::Clear() {
  std::lock_guard lock(mutex_);
  codes_.clear();
}

}  // namespace graphics
