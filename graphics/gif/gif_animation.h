#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "graphics/core/palette.h"

namespace graphics {

// An animated GIF of pictures of palette indices, written as the pictures come: each picture is
// compared with the one before, so that only what changed is stored, and memory holds two
// pictures and one frame whatever the length. The palette is the GIF's colour table, so the
// decoded frames are the pictures' exact colours. It plays in a loop forever.
class GifAnimation {
 public:
  // The header, the colour table and the loop go out at once.
  GifAnimation(int width, int height, const Palette& palette);

  // The picture (width x height indices, row by row) shown from `ms` on, in milliseconds from
  // the first picture. A picture equal to the one before adds no frame but makes that one last
  // longer; a changed one is stored as the rectangle around its changes, the unchanged pixels in
  // it transparent when that makes the frame smaller. Times are rounded to the GIF's hundredths
  // of a second; a frame lasts at least 20 ms, the shortest that players show as asked.
  void Add(std::span<const std::uint8_t> picture, std::int64_t ms);
  // The last picture is shown until `ms`, and the GIF ends.
  void Finish(std::int64_t ms);

  // The bytes written since the last call.
  std::vector<std::uint8_t> TakeBytes();
  // Frames stored so far: the changed pictures, and a filler frame for each 655.35 s of a still
  // picture beyond the first.
  int Frames() const { return frames_; }

 private:
  struct PendingFrame {
    std::vector<std::uint8_t> image;  // the image descriptor and data
    std::optional<std::uint8_t> transparent;
    std::int64_t startCs = 0;
  };
  void EncodeChange(std::span<const std::uint8_t> picture, std::int64_t startCs);
  void WritePending(std::int64_t endCs);
  void WriteControl(std::int64_t delayCs, std::optional<std::uint8_t> transparent);

  int width_;
  int height_;
  std::vector<std::uint8_t> previous_;   // the last picture added; empty before the first
  std::optional<PendingFrame> pending_;  // written once the next change tells its length
  std::vector<std::uint8_t> bytes_;
  int frames_ = 0;
  bool finished_ = false;
};

}  // namespace graphics
