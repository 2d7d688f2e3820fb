#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "app/command_line.h"
#include "app/picture_options.h"
#include "graphics/core/page.h"

namespace trigstudy {

// The surface's last column: the pointer's x runs from 0 to it.
inline constexpr std::int16_t kMaxX = graphics::kSurfaceWidth - 1;

// What trigstudy's arguments ask for.
struct TrigStudyRequest {
  app::PictureFiles pictures;             // --png, --gif: pictures instead of the window
  std::optional<double> degrees;          // --angle: the angle shown first
  std::optional<std::uint16_t> pointerX;  // --pointer-x: the pointer position shown first
  std::optional<int> frames;              // --frames: the pointer's steps in a --gif
};

// The pointer's steps across the window in a --gif: the default, and the most that are all
// different columns.
inline constexpr int kAnimationFrames = 200;
inline constexpr int kMostAnimationFrames = 800;

// trigstudy's options; --angle and --pointer-x choose the pointer of a --png picture, or of the
// window until the pointer first moves. The pictures of --png and --gif are written by
// TrigStudyCommandLineWithPictures (trigstudy_pictures.h).
app::CommandLine TrigStudyCommandLine(TrigStudyRequest& request);

// The pointer x that --pointer-x or --angle chose (the x whose angle is nearest), if any.
std::optional<std::uint16_t> StartPointerX(const TrigStudyRequest& request);

// The pointer's column at step `step` of `steps` evenly spaced ones from the left edge (step 0)
// to the right edge (step steps - 1): the angle sweeping from -pi to pi.
std::uint16_t SweepPointerX(int step, int steps);

}  // namespace trigstudy
