/*
 * Works out the pixels of the grid lines and both curves once for a surface, so that frames can
 * reuse them. MakeTrigBackdrop stores the values it worked from beside the pixels, and
 * IsBackdropOf compares those to tell whether a kept backdrop still fits.
 */
#include "trigstudy/trig_backdrop.h"

#include <cmath>

#include "graphics/core/pixel_round.h"

namespace trigstudy {

namespace {

std::int16_t Pixel(long double value) {
  return static_cast<std::int16_t>(graphics::PixelRound(value));
}

std::vector<std::int16_t> Pixels(const std::vector<double>& positions) {
  std::vector<std::int16_t> pixels;
  pixels.reserve(positions.size());
  for (double position : positions) pixels.push_back(Pixel(position));
  return pixels;
}

// A curve y = centreY - f(t) * unit over one turn, started at the exact -pi.
template <typename Function>
std::vector<CurvePoint> CurvePixels(const TrigScene& s, Function f) {
  // Long double copies keep each expression extended until Pixel rounds it once.
  const long double R = s.unit, X0 = s.centreX, Y0 = s.centreY;
  const std::vector<double> parameters = CurveParameters();
  std::vector<CurvePoint> points;
  points.reserve(parameters.size() + 1);
  points.push_back({Pixel(X0 - kPi * R), Pixel(Y0 - f(-kPi) * R)});
  // Screen rows grow downwards, so f is subtracted: with Y0 240 and R 100, a cosine of 1 lands on
  // row 140.
  for (double t : parameters) points.push_back({Pixel(R * t + X0), Pixel(Y0 - f(t) * R)});
  return points;
}

}  // namespace

TrigBackdrop MakeTrigBackdrop(const TrigScene& scene, std::int16_t maxX, std::int16_t maxY) {
  // The values fill the fields in declaration order, so the two must change together.
  TrigBackdrop backdrop{scene.unit, scene.centreX, scene.centreY, maxX, maxY, {}, {}, {}, {}, {},
                        {}};
  const GridLines columns = GridPositions(scene.centreX, scene.unit, maxX);
  backdrop.columnsForward = Pixels(columns.forward);
  backdrop.columnsBackward = Pixels(columns.backward);
  const GridLines rows = GridPositions(scene.centreY, scene.unit, maxY);
  backdrop.rowsForward = Pixels(rows.forward);
  backdrop.rowsBackward = Pixels(rows.backward);
  backdrop.cosine = CurvePixels(scene, [](long double t) { return std::cos(t); });
  backdrop.sine = CurvePixels(scene, [](long double t) { return std::sin(t); });
  return backdrop;
}

bool IsBackdropOf(const TrigBackdrop& backdrop, const TrigScene& scene, std::int16_t maxX,
                  std::int16_t maxY) {
  // Exact comparison works because the doubles were copied, not recomputed; the pointer's values
  // are left out, so moving it keeps the backdrop.
  return backdrop.unit == scene.unit && backdrop.centreX == scene.centreX &&
         backdrop.centreY == scene.centreY && backdrop.maxX == maxX && backdrop.maxY == maxY;
}

}  // namespace trigstudy
