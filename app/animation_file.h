#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "app/picture_options.h"
#include "graphics/gif/gif_animation.h"
#include "graphics/platform/surface_platform.h"

namespace app {

// A --gif: the pictures a window shows, one frame time each, collected as an animated GIF in
// memory and written whole at the end, through a new file renamed over the path, so that no run
// leaves half a file.
class AnimationFile {
 public:
  // The --gif of the files, each frame lasting --delay, or the program's own frame time without it.
  AnimationFile(const PictureFiles& files, int ownFrameMs);

  // The window's shown page as the next frame.
  void AddShownPage(const graphics::SurfacePlatform& window);
  // Writes the file. Returns 0, or 1 after writing "<program>: <reason>" to stderr.
  int Write(std::string_view program);

 private:
  std::string path_;
  int frameMs_;
  std::int64_t frames_ = 0;
  graphics::GifAnimation gif_;
};

}  // namespace app
