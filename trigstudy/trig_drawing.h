#pragma once

#include <cstdint>

#include "graphics/platform/platform.h"
#include "trigstudy/trig_backdrop.h"
#include "trigstudy/trig_scene.h"

namespace trigstudy {

// Draws the whole picture of one scene on the draw page, back to front: grid and axes, unit
// circle, angle tick with the radians and degrees, both curves, their markers and values, radius,
// projections, dots, labels, angle arc and the angle's name. Leaves the pen thin. The backdrop is
// the one of the scene's surface (see IsBackdropOf).
void DrawTrigFrame(graphics::Platform& platform, const TrigScene& scene,
                   const TrigBackdrop& backdrop);
// The same with a backdrop made for this frame alone.
void DrawTrigFrame(graphics::Platform& platform, const TrigScene& scene, std::int16_t maxX,
                   std::int16_t maxY);

}  // namespace trigstudy
