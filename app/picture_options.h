#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/command_line.h"

// Pictures instead of a window: the options every program takes to write what it would show.
namespace app {

// The frame time of a --gif with no --delay, for the programs that move on by themselves.
inline constexpr int kDefaultFrameMs = 50;
// GIF players show frames that come sooner than 20 ms after the one before later than asked,
// and a frame lasts at most 65535 hundredths of a second.
inline constexpr int kShortestFrameMs = 20;
inline constexpr int kLongestFrameMs = 655350;

// What --png, --gif and --delay ask for.
struct PictureFiles {
  std::string pngPath;  // --png FILE: the picture (or pictures) as PNG
  std::string gifPath;  // --gif FILE: the pictures one after another as an animated GIF
  int frameMs = 0;      // --delay MS: each frame's time in the GIF; 0 for the program's own
};

// What a program's --png and --gif write, for --help.
struct PictureHelp {
  std::string png;
  std::string gif;
};

// --png FILE, --gif FILE and --delay MS, each setting its part of the files.
std::vector<Option> PictureOptions(PictureFiles& files, const PictureHelp& help);

// Why the picture options cannot go together, or why the GIF's folder takes no file; "" when
// they can. The program checks its own --png path, which may stand for several files.
std::string CheckPictureFiles(const PictureFiles& files);

}  // namespace app
