#pragma once

#include <cstdint>
#include <vector>

namespace trigstudy {

// Every quantity is kept as a double and every formula is evaluated in long double from the kept
// values, rounding only where a value is kept: several pixels depend on the last bit of that rule.
inline constexpr long double kPi = 3.141592653589793238462643383279502884L;
// Step of the curve and arc parameters, in radians.
inline constexpr long double kParameterStep = 0.1L;
// Radius of the arc that marks the angle, in pixels.
inline constexpr double kArcRadius = 24.0;

// The numbers of one frame's picture, from the surface size and the pointer's x.
struct TrigScene {
  double unit;     // pixels per unit length and per radian: maxX / (2 pi)
  double centreX;  // maxX / 2
  double centreY;  // maxY / 2
  double angle;    // (pointerX / maxX) * 2 pi - pi: the left edge is -pi, the right edge pi
  double pointX;   // cos(angle) * unit + centreX
  double pointY;   // centreY - sin(angle) * unit (y grows downwards)
  int pointSide;   // sign of pointX - centreX: +1, -1 or 0
  int angleSign;   // sign of angle: +1, -1 or 0
};

// The scene of one frame. maxX must be at least 1; a pointerX beyond maxX is not clamped.
TrigScene MakeTrigScene(std::int16_t maxX, std::int16_t maxY, std::uint16_t pointerX);

// The pointer's x, from 0 to maxX, whose scene angle lies nearest the angle in radians; the
// leftmost of two equally near.
std::uint16_t PointerXNearestAngle(std::int16_t maxX, double radians);

struct GridLines {
  std::vector<double> forward;   // start, start + step, ... while below limit
  std::vector<double> backward;  // start - step, start - 2 step, ... while not negative
};

// Grid line positions from start outwards in both directions; each is kept before the next is
// formed, so the rounding of every step carries into the next one.
GridLines GridPositions(double start, double step, double limit);

// The 64 parameters of the cosine and sine curves: from -pi in steps of 0.1 while below pi + 0.1.
std::vector<double> CurveParameters();

// The arc's parameters: from angle back towards 0 in steps of 0.1, stopping before 0 is reached
// or crossed; empty when angle is 0.
std::vector<double> ArcParameters(double angle, int angleSign);

struct ScenePoint {
  double x;
  double y;
};

// The point of the arc for parameter a around the scene's centre, each coordinate kept as a double.
ScenePoint ArcPoint(const TrigScene& scene, double a);

}  // namespace trigstudy
