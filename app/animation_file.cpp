/*
 * Collects a window's shown pages as GIF frames in memory and writes them out in one go, with a
 * single frame counter timing both the frames and the end.
 */
#include "app/animation_file.h"

#include <iostream>

#include "app/files.h"

namespace app {

AnimationFile::AnimationFile(const PictureFiles& files, int ownFrameMs)
    : path_(files.gifPath),
      frameMs_(files.frameMs != 0 ? files.frameMs : ownFrameMs),
      gif_(graphics::kSurfaceWidth, graphics::kSurfaceHeight, graphics::DefaultPalette()) {}

void AnimationFile::AddShownPage(const graphics::SurfacePlatform& window) {
  // At 50 ms a frame, three pages go in at 0, 50 and 100, and Finish gets 150.
  gif_.Add(window.CopyOfPage(window.ShownPageNumber()).pixels, frames_++ * frameMs_);
}

int AnimationFile::Write(std::string_view program) {
  gif_.Finish(frames_ * frameMs_);
  const std::vector<std::uint8_t> bytes = gif_.TakeBytes();
  const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  if (std::string why = WriteFileWhole(path_, text); !why.empty()) {
    std::cerr << program << ": " << why << "\n";
    return 1;
  }
  return 0;
}

}  // namespace app
