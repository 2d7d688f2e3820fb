#pragma once

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>

#include "app/command_line.h"
#include "graphics/headless/headless_window.h"

namespace trigstudy {

// What trigstudy's arguments ask for.
struct TrigStudyRequest {
  std::string pngPath;                    // --png: a picture instead of the window
  std::optional<double> degrees;          // --angle: the picture's angle
  std::optional<std::uint16_t> pointerX;  // --pointer-x: the picture's pointer position
};

// trigstudy's options; --angle and --pointer-x choose the pointer of a --png picture.
app::CommandLine TrigStudyCommandLine(TrigStudyRequest& request);

// The window's picture with the pointer at the request's x (from --pointer-x, or the one nearest
// --angle, or 0 as before any pointer motion), written to the PNG file. For --angle, writes the
// pointer position used and its angle to `out`. Returns 0, or 1 with one line on stderr when
// the file cannot be written.
int WriteTrigStudyPicture(graphics::HeadlessWindow& window, const TrigStudyRequest& request,
                          std::ostream& out);

}  // namespace trigstudy
