/*
 * Evaluates a compiled formula as a list of steps on a small stack: a number or x is pushed, a
 * unary step replaces the top value and a binary step folds the top two into one. RunFormula walks
 * the steps and leaves the arithmetic to Apply, which ApplyStep offers for a single operation on
 * doubles. The run does not check its stack, so a program must fit kFormulaStackSize; StackNeed
 * measures the depth from the steps alone.
 */
#include "funcplot/formula_program.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace funcplot {

namespace {

// A function of a value that has none has none, min and max included.
template <typename Real>
Real MinOrMax(bool max, Real a, Real b) {
  // Comparisons with NaN are false, so without this test the first argument would win: the minimum
  // of 1 and NaN would be 1.
  if (std::isnan(a) || std::isnan(b)) return std::numeric_limits<Real>::quiet_NaN();
  return (max ? a < b : b < a) ? b : a;
}

// Halves round up, as the formulas have always read rint: rint(2.5) is 3, rint(-2.5) is -2.
// The fraction is exact, so no value next to a half rounds the wrong way.
template <typename Real>
Real RoundHalfUp(Real a) {
  // For -2.5 the floor is -3 and the fraction 0.5, which gives -2. An infinity comes back
  // unchanged, because infinity minus itself is NaN and fails the test.
  const Real whole = std::floor(a);
  return a - whole >= Real(0.5) ? whole + 1 : whole;
}

template <typename Real>
Real Sign(Real a) {
  // NaN would fail both comparisons below and come out as 0.
  if (std::isnan(a)) return a;
  return a > 0 ? Real(1) : a < 0 ? Real(-1) : Real(0);
}

// Unary operations ignore b. The arithmetic stays in Real, so a long double run keeps its extra
// precision.
template <typename Real>
Real Apply(FormulaOp op, Real a, Real b) {
  switch (op) {
    case FormulaOp::kNegate:
      return -a;
    case FormulaOp::kSquare:
      return a * a;
    case FormulaOp::kCube:
      return a * a * a;
    case FormulaOp::kFourth:
      return a * a * a * a;
    case FormulaOp::kSin:
      return std::sin(a);
    case FormulaOp::kCos:
      return std::cos(a);
    case FormulaOp::kTan:
      return std::tan(a);
    case FormulaOp::kAsin:
      return std::asin(a);
    case FormulaOp::kAcos:
      return std::acos(a);
    case FormulaOp::kAtan:
      return std::atan(a);
    case FormulaOp::kSinh:
      return std::sinh(a);
    case FormulaOp::kCosh:
      return std::cosh(a);
    case FormulaOp::kTanh:
      return std::tanh(a);
    case FormulaOp::kAsinh:
      return std::asinh(a);
    case FormulaOp::kAcosh:
      return std::acosh(a);
    case FormulaOp::kAtanh:
      return std::atanh(a);
    case FormulaOp::kExp:
      return std::exp(a);
    case FormulaOp::kLn:
      return std::log(a);
    case FormulaOp::kLog2:
      return std::log2(a);
    case FormulaOp::kLog10:
      return std::log10(a);
    case FormulaOp::kSqrt:
      return std::sqrt(a);
    case FormulaOp::kAbs:
      return std::fabs(a);
    case FormulaOp::kSign:
      return Sign(a);
    case FormulaOp::kRint:
      return RoundHalfUp(a);
    case FormulaOp::kAdd:
      return a + b;
    case FormulaOp::kSubtract:
      return a - b;
    case FormulaOp::kMultiply:
      return a * b;
    case FormulaOp::kDivide:
      return a / b;
    case FormulaOp::kPower:
      return std::pow(a, b);
    case FormulaOp::kMin:
      return MinOrMax(false, a, b);
    case FormulaOp::kMax:
      return MinOrMax(true, a, b);
    case FormulaOp::kNumber:
    case FormulaOp::kX:
      break;
  }
  return std::numeric_limits<Real>::quiet_NaN();
}

}  // namespace

// Relies on the enum keeping the unary operations together from kNegate to kRint; a new one has to
// go between them.
bool IsUnary(FormulaOp op) { return op >= FormulaOp::kNegate && op <= FormulaOp::kRint; }

// Everything from kAdd onwards counts as taking two values, so no other kind of step may follow it
// in the enum.
bool IsBinary(FormulaOp op) { return op >= FormulaOp::kAdd; }

// Counts values without computing them. The steps x, 2, multiply, 1, add hold 1, 2, 1, 2, 1
// values, so the need is 2; an empty list needs 0.
std::int32_t StackNeed(const std::vector<FormulaStep>& steps) {
  std::int32_t held = 0;
  std::int32_t most = 0;
  for (const FormulaStep& step : steps) {
    if (IsBinary(step.op)) {
      --held;
    } else if (!IsUnary(step.op)) {
      most = std::max(most, ++held);
    }
  }
  return most;
}

double ApplyStep(FormulaOp op, double a, double b) { return Apply(op, a, b); }

template <typename Real>
Real RunFormula(const FormulaProgram& program, Real x) {
  // The array starts uninitialised, so the steps must push a value before using it and leave the
  // result in stack[0].
  Real stack[kFormulaStackSize];
  Real* end = stack;  // just past the last value held
  for (const FormulaStep& step : program.steps) {
    switch (step.op) {
      case FormulaOp::kNumber:
        *end++ = step.number;
        break;
      case FormulaOp::kX:
        *end++ = x;
        break;
      default:
        if (IsBinary(step.op)) {
          // After the pop the left operand is at end[-1] and the right one at end[0], an order
          // that matters for subtraction, division and powers.
          --end;
          end[-1] = Apply<Real>(step.op, end[-1], end[0]);
        } else {
          end[-1] = Apply<Real>(step.op, end[-1], Real(0));
        }
    }
  }
  return stack[0];
}

// The template's body is visible only here, so each Real that other files use must be instantiated
// here, or linking fails.
template double RunFormula<double>(const FormulaProgram&, double);
template long double RunFormula<long double>(const FormulaProgram&, long double);

}  // namespace funcplot
