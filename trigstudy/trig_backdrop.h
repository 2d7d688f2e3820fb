#pragma once

#include <cstdint>
#include <vector>

#include "trigstudy/trig_scene.h"

namespace trigstudy {

// A point of a curve as the platform's calls take it.
struct CurvePoint {
  std::int16_t x;
  std::int16_t y;
};

// The part of the picture that every frame on one surface draws alike, as the pixels the frame
// passes to its calls: the grid lines and both curves. A frame loop makes it once per surface;
// the curves alone are 130 extended-precision sines and cosines and 260 roundings a frame.
struct TrigBackdrop {
  // What it was made from: the scene's surface values and the surface's last column and row.
  double unit, centreX, centreY;
  std::int16_t maxX, maxY;
  // Grid columns and rows from the axis outwards: the axis and those after it, then those before.
  std::vector<std::int16_t> columnsForward, columnsBackward, rowsForward, rowsBackward;
  // Each curve's start at the exact -pi, then the end of each of its lines.
  std::vector<CurvePoint> cosine, sine;
};

// The backdrop of the scene's surface; the pointer's part of the scene is not read.
TrigBackdrop MakeTrigBackdrop(const TrigScene& scene, std::int16_t maxX, std::int16_t maxY);

// True when the backdrop was made for the surface of this scene and size.
bool IsBackdropOf(const TrigBackdrop& backdrop, const TrigScene& scene, std::int16_t maxX,
                  std::int16_t maxY);

}  // namespace trigstudy
