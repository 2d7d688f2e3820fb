#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "app/command_line.h"
#include "graphics/core/page.h"

namespace trigstudy {

// The surface's last column: the pointer's x runs from 0 to it.
inline constexpr std::int16_t kMaxX = graphics::kSurfaceWidth - 1;

// What trigstudy's arguments ask for.
struct TrigStudyRequest {
  std::string pngPath;                    // --png: a picture instead of the window
  std::optional<double> degrees;          // --angle: the angle shown first
  std::optional<std::uint16_t> pointerX;  // --pointer-x: the pointer position shown first
};

// trigstudy's options; --angle and --pointer-x choose the pointer of a --png picture, or of the
// window until the pointer first moves. The pictures of --png are written by
// TrigStudyCommandLineWithPictures (trigstudy_pictures.h).
app::CommandLine TrigStudyCommandLine(TrigStudyRequest& request);

// The pointer x that --pointer-x or --angle chose (the x whose angle is nearest), if any.
std::optional<std::uint16_t> StartPointerX(const TrigStudyRequest& request);

}  // namespace trigstudy
