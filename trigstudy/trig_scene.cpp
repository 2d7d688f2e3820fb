/*
 * Turns a surface size and a pointer column into the numbers a frame is drawn from: the scene
 * itself, the grid positions and the parameters of the curves and the arc. The functions share no
 * state; the arc's take the angle, its sign and the centre from a finished TrigScene.
 */
#include "trigstudy/trig_scene.h"

#include <cmath>
#include <limits>

namespace trigstudy {

namespace {

int SignOf(long double value) { return (value > 0) - (value < 0); }

}  // namespace

TrigScene MakeTrigScene(std::int16_t maxX, std::int16_t maxY, std::uint16_t pointerX) {
  const long double twoPi = 2 * kPi;
  TrigScene scene{};
  scene.unit = static_cast<long double>(maxX) / twoPi;
  scene.centreX = static_cast<long double>(maxX) / 2;
  scene.centreY = static_cast<long double>(maxY) / 2;
  scene.angle = (static_cast<long double>(pointerX) / maxX) * twoPi - kPi;
  // Widening the kept angle selects the long double cos and sin.
  const long double angle = scene.angle;
  scene.pointX = std::cos(angle) * scene.unit + scene.centreX;
  scene.pointY = scene.centreY - std::sin(angle) * scene.unit;
  scene.pointSide = SignOf(static_cast<long double>(scene.pointX) - scene.centreX);
  scene.angleSign = SignOf(scene.angle);
  return scene;
}

std::uint16_t PointerXNearestAngle(std::int16_t maxX, double radians) {
  std::uint16_t nearest = 0;
  long double nearestDistance = std::numeric_limits<long double>::infinity();
  // The counter is wider than maxX, so it can step past 32767 and end the loop.
  for (std::int32_t x = 0; x <= maxX; ++x) {
    const auto pointerX = static_cast<std::uint16_t>(x);
    const long double distance =
        std::fabs(static_cast<long double>(MakeTrigScene(maxX, 0, pointerX).angle) - radians);
    if (distance < nearestDistance) {
      nearest = pointerX;
      nearestDistance = distance;
    }
  }
  return nearest;
}

// The step must be positive: with 0 neither position would advance.
GridLines GridPositions(double start, double step, double limit) {
  GridLines lines;
  for (double g = start; g < limit; g = static_cast<long double>(step) + g) {
    lines.forward.push_back(g);
  }
  for (double h = static_cast<long double>(start) - step; h >= 0;
       h = static_cast<long double>(h) - step) {
    lines.backward.push_back(h);
  }
  return lines;
}

std::vector<double> CurveParameters() {
  std::vector<double> parameters;
  // The last value is about 3.158, just past pi, so the curves reach the right edge.
  for (double t = -kPi; t < kPi + kParameterStep; t = t + kParameterStep) parameters.push_back(t);
  return parameters;
}

std::vector<double> ArcParameters(double angle, int angleSign) {
  std::vector<double> parameters;
  // The product is positive while a is on the angle's side of 0. From 0.16 the values are 0.16 and
  // 0.06; -0.04 ends the loop. angleSign must match angle, or a would move away from 0.
  for (double a = angle; static_cast<long double>(angle) * a > 0;
       a = a - angleSign * kParameterStep) {
    parameters.push_back(a);
  }
  return parameters;
}

ScenePoint ArcPoint(const TrigScene& scene, double a) {
  const long double extended = a;
  const double x = std::cos(extended) * kArcRadius + scene.centreX;
  const double y = scene.centreY - std::sin(extended) * kArcRadius;
  return {x, y};
}

}  // namespace trigstudy
