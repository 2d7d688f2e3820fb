#pragma once

#include <string>
#include <string_view>

#include "graphics/headless/png_file.h"

// Files the programs write for their users: pictures, saved boards.
namespace app {

// A path as a message shows it: bytes outside printable ASCII as '?', so that the message stays
// one harmless line.
std::string ShowPath(std::string_view path);

// Why a file could not be written at the path, or "" when its folder takes new files; asked
// before a window opens, so that nobody's work is lost to a typing error at the end.
std::string WhyNotWritable(const std::string& path);

// Writes the text to a new file beside the path, then renames it over the path, so that a crash
// leaves the old file or the new one, never part of one. Returns why it failed, or "".
std::string WriteFileWhole(const std::string& path, std::string_view text);

// Writes the picture as a PNG file. Returns 0, or 1 after writing "<program>: <reason>" to
// stderr.
int WritePicture(std::string_view program, const std::string& path,
                 const graphics::RgbImage& picture);

}  // namespace app
