#pragma once

#include <iosfwd>

#include "app/command_line.h"
#include "graphics/headless/headless_window.h"
#include "trigstudy/trigstudy_command_line.h"

// The desktop's pictures of trigstudy: PNG and GIF files, which the browser build does not write.
namespace trigstudy {

// trigstudy's command line, whose --png writes the picture and --gif the sweep.
app::CommandLine TrigStudyCommandLineWithPictures(TrigStudyRequest& request);

// The window's picture with the pointer at the request's x (from --pointer-x, or the one nearest
// --angle, or 0 as before any pointer motion), written to the PNG file. For --angle, writes the
// pointer position used and its angle to `out`. Returns 0, or 1 with one line on stderr when
// the file cannot be written.
int WriteTrigStudyPicture(graphics::HeadlessWindow& window, const TrigStudyRequest& request,
                          std::ostream& out);

// The sweep as an animated GIF, one frame per step of --frames (200 without it), each the picture
// --png writes with the pointer at that column. Returns 0, or 1 with one line on stderr when the
// file cannot be written.
int WriteTrigStudyAnimation(graphics::HeadlessWindow& window, const TrigStudyRequest& request);

}  // namespace trigstudy
