#include "funcplot/curve_jumps.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace funcplot {

namespace {

constexpr long double kVisibleChange = 1;  // pixels
constexpr int kHalvings = 64;

struct Piece {
  double a;
  double fa;
  double b;
  double fb;
  int depth;
};

// The row of a value, held to a pixel beyond the picture's edges: a curve that moves only
// outside the picture draws nothing there, so no change out there is worth looking into.
long double ClampedRow(const RowScale& scale, double y) {
  const long double row = (static_cast<long double>(scale.yMax) - y) * scale.height /
                          (static_cast<long double>(scale.yMax) - scale.yMin);
  return std::clamp(row, -1.0L, scale.height + 1.0L);
}

}  // namespace

bool JumpsBetween(const std::function<double(double)>& func, double a, double fa, double b,
                  double fb, const RowScale& scale) {
  const long double span = static_cast<long double>(scale.yMax) - scale.yMin;
  if (scale.height <= 0 || span == 0 || !std::isfinite(span)) return false;
  const auto change = [&](const Piece& piece) {
    return std::fabs(ClampedRow(scale, piece.fb) - ClampedRow(scale, piece.fa));
  };
  // Depth first with the larger change on top: a pole's change only grows as its piece
  // shrinks, so it is reached in kHalvings steps; a continuous stretch is given up on once its
  // pieces move by less than a pixel, or when the evaluations run out.
  std::vector<Piece> pieces{{a, fa, b, fb, 0}};
  int evaluations = 0;
  while (!pieces.empty()) {
    const Piece piece = pieces.back();
    pieces.pop_back();
    if (!(change(piece) > kVisibleChange)) continue;
    const double middle = static_cast<double>((static_cast<long double>(piece.a) + piece.b) / 2);
    if (piece.depth == kHalvings || middle == piece.a || middle == piece.b) return true;
    if (++evaluations > kJumpEvaluations) return false;
    const double fm = func(middle);
    if (!std::isfinite(fm)) return true;
    const Piece left{piece.a, piece.fa, middle, fm, piece.depth + 1};
    const Piece right{middle, fm, piece.b, piece.fb, piece.depth + 1};
    if (change(left) >= change(right)) {
      pieces.push_back(right);
      pieces.push_back(left);
    } else {
      pieces.push_back(left);
      pieces.push_back(right);
    }
  }
  return false;
}

}  // namespace funcplot
