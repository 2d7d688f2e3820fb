#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>

namespace graphics {

// Counts input as it arrives on the window's thread, so that the program's thread can wait for
// the next input with a time limit.
class InputBell {
 public:
  void Ring() {
    {
      std::lock_guard lock(mutex_);
      ++rings_;
    }
    rang_.notify_all();
  }
  std::uint64_t Rings() const {
    std::lock_guard lock(mutex_);
    return rings_;
  }
  // Returns once the count has passed `seen`, or after `limit` without input.
  void WaitPast(std::uint64_t seen, std::chrono::microseconds limit) {
    std::unique_lock lock(mutex_);
    rang_.wait_for(lock, limit, [&] { return rings_ != seen; });
  }

 private:
  mutable std::mutex mutex_;
  std::condition_variable rang_;
  std::uint64_t rings_ = 0;
};

}  // namespace graphics
