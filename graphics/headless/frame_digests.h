#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "graphics/headless/call_recorder.h"
#include "graphics/headless/headless_window.h"

namespace graphics {

// A scripted run kept as two numbers a frame: the text of the calls the program made since the
// frame before, and every byte of the page it shows, each folded in order (FNV-1a). A test keeps
// the list a run gave once, checked in beside the test, and so proves without keeping the run that
// a later build makes the same calls with the same arguments and shows the same pixels.
//
// A frame that differs from the list is written out as it happened, since nothing of it remains
// once the run goes on: its picture (<list>-frame-<n>.png) and its calls (<list>-frame-<n>.txt)
// in the test's working folder. Only the first such frame is kept; later ones usually follow from
// it. With TG_UPDATE_DIGESTS=1 in the environment the run writes the list anew instead.
class FrameDigests {
 public:
  explicit FrameDigests(std::string listPath);

  // Ends a frame: the calls recorded since the last one (which it then forgets) and the shown page.
  void AddFrame(CallRecorder& recorder, const HeadlessWindow& window);
  // The calls after the last frame, up to the program's end: a frame without a page.
  void AddLastCalls(CallRecorder& recorder);

  // Compares the run with the list, or writes the list anew. Empty when the run matches or the
  // list was written; otherwise a paragraph naming the first frame that differs, in what, and the
  // files written for it.
  std::string Check();
  std::size_t Frames() const { return actual_.size(); }

 private:
  struct Digest {
    std::uint64_t calls = 0;
    std::uint64_t page = 0;
    friend bool operator==(const Digest&, const Digest&) = default;
  };
  void Add(Digest digest, const std::vector<std::string>& calls, const HeadlessWindow* window);

  std::string listPath_;
  bool updating_ = false;
  bool listRead_ = false;
  std::vector<Digest> expected_;
  std::vector<Digest> actual_;
  std::optional<std::string> firstDifference_;
};

}  // namespace graphics
