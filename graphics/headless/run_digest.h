#pragma once

#include <cstdint>
#include <cstring>
#include <string>

#include "graphics/headless/call_recorder.h"
#include "graphics/headless/headless_window.h"

namespace graphics {

// One number for a whole scripted run: the text of every recorded call and every byte of the
// pages shown along the way, folded in order (FNV-1a). A test keeps the number a run gave once
// and so proves, without keeping the run, that a later build makes the same calls with the same
// arguments in the same order and shows the same pixels.
class RunDigest {
 public:
  // Folds in the calls recorded since the last time, then forgets them.
  void AddCalls(CallRecorder& recorder) {
    for (const std::string& call : recorder.Calls()) {
      for (unsigned char c : call) Mix(c);
      Mix('\n');
    }
    calls_ += recorder.Calls().size();
    recorder.Clear();
  }
  // Folds in the page the window shows, eight pixels at a time.
  void AddShownPage(const HeadlessWindow& window) {
    const Page page = window.CopyOfPage(window.ShownPageNumber());
    for (std::size_t at = 0; at + 8 <= page.pixels.size(); at += 8) {
      std::uint64_t eight = 0;
      std::memcpy(&eight, page.pixels.data() + at, 8);
      Mix(eight);
    }
    ++pages_;
  }

  std::uint64_t Value() const { return value_; }
  std::size_t Calls() const { return calls_; }
  std::size_t Pages() const { return pages_; }

 private:
  void Mix(std::uint64_t bits) { value_ = (value_ ^ bits) * 0x100000001b3ULL; }

  std::uint64_t value_ = 0xcbf29ce484222325ULL;
  std::size_t calls_ = 0;
  std::size_t pages_ = 0;
};

}  // namespace graphics
