#pragma once

#include <cstdint>
#include <functional>

namespace funcplot {

// How values of y become rows of a picture: yMax on row 0, yMin on row height. A picture with no
// height or no finite span of y shows no jump.
struct RowScale {
  double yMin;
  double yMax;
  std::int32_t height;
};

// True when the curve must not be drawn straight between two neighbouring samples (a, fa) and
// (b, fb), both finite: the function has a pole or a step between them that moves the curve by
// more than a pixel inside the picture, or no finite value at a point looked at on the way.
// Pieces that change by more than a pixel are halved, the larger change first; a change that
// stays above a pixel in a piece 2^-64 of the step wide, or between two neighbouring doubles, is
// a jump. A continuous function's change shrinks with the piece, so every one of its segments
// is kept, however many there are. At most kJumpEvaluations calls of func per test.
bool JumpsBetween(const std::function<double(double)>& func, double a, double fa, double b,
                  double fb, const RowScale& scale);

inline constexpr int kJumpEvaluations = 1000;

}  // namespace funcplot
