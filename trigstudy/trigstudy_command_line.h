#pragma once

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>

#include "app/command_line.h"
#include "app/picture_options.h"
#include "graphics/headless/headless_window.h"

namespace trigstudy {

// What trigstudy's arguments ask for.
struct TrigStudyRequest {
  app::PictureFiles pictures;             // --png, --gif: pictures instead of the window
  std::optional<double> degrees;          // --angle: the picture's angle
  std::optional<std::uint16_t> pointerX;  // --pointer-x: the picture's pointer position
  std::optional<int> frames;              // --frames: the pointer's steps in a --gif
};

// The pointer's steps across the window in a --gif: the default, and the most that are all
// different columns.
inline constexpr int kAnimationFrames = 200;
inline constexpr int kMostAnimationFrames = 800;

// trigstudy's options; --angle and --pointer-x choose the pointer of a --png picture.
app::CommandLine TrigStudyCommandLine(TrigStudyRequest& request);

// The window's picture with the pointer at the request's x (from --pointer-x, or the one nearest
// --angle, or 0 as before any pointer motion), written to the PNG file. For --angle, writes the
// pointer position used and its angle to `out`. Returns 0, or 1 with one line on stderr when
// the file cannot be written.
int WriteTrigStudyPicture(graphics::HeadlessWindow& window, const TrigStudyRequest& request,
                          std::ostream& out);

// The pointer's column at step `step` of `steps` evenly spaced ones from the left edge (step 0)
// to the right edge (step steps - 1): the angle sweeping from -pi to pi.
std::uint16_t SweepPointerX(int step, int steps);

// The sweep as an animated GIF, one frame per step of --frames (200 without it), each the picture
// --png writes with the pointer at that column. Returns 0, or 1 with one line on stderr when the
// file cannot be written.
int WriteTrigStudyAnimation(graphics::HeadlessWindow& window, const TrigStudyRequest& request);

}  // namespace trigstudy
