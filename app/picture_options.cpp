/*
 * Reads --png, --gif and --delay into one PictureFiles and then judges them together. Each
 * callback checks only its own value; CheckPictureFiles, called after all arguments are taken,
 * sees the combination, so the order on the command line does not matter.
 */
#include "app/picture_options.h"

#include <charconv>

#include "app/files.h"

namespace app {

namespace {

std::string TakeFileName(std::string& path, std::string_view value) {
  if (value.empty()) return "needs a file name";
  path = value;
  return "";
}

std::string TakeFrameMs(PictureFiles& files, std::string_view value) {
  int ms = 0;
  const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), ms);
  // from_chars stops at the first character that does not fit, so "2.5" leaves the end short of
  // the value's end; a number too large for int sets the error.
  if (value.empty() || error != std::errc() || end != value.data() + value.size() ||
      ms < kShortestFrameMs || ms > kLongestFrameMs) {
    return "'" + ShowPath(value) + "' is not a whole number of milliseconds from " +
           std::to_string(kShortestFrameMs) + " to " + std::to_string(kLongestFrameMs);
  }
  files.frameMs = ms;
  return "";
}

}  // namespace

// The callbacks keep a reference to files, which must outlive the options. A repeated option
// overwrites the earlier value.
std::vector<Option> PictureOptions(PictureFiles& files, const PictureHelp& help) {
  return {
      {"png", "FILE", help.png,
       [&files](std::string_view value) { return TakeFileName(files.pngPath, value); }},
      {"gif", "FILE", help.gif,
       [&files](std::string_view value) { return TakeFileName(files.gifPath, value); }},
      {"delay", "MS", "each frame of the --gif lasts MS milliseconds (20 to 655350)",
       [&files](std::string_view value) { return TakeFrameMs(files, value); }},
  };
}

std::string CheckPictureFiles(const PictureFiles& files) {
  if (!files.pngPath.empty() && !files.gifPath.empty()) return "choose --png or --gif, not both";
  if (files.gifPath.empty()) {
    // 0 can stand for "not given" because TakeFrameMs accepts nothing below 20.
    if (files.frameMs != 0) return "--delay sets the frame time of an animation: add --gif FILE";
    return "";
  }
  return WhyNotWritable(files.gifPath);
}

}  // namespace app
