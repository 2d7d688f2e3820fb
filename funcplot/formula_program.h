#pragma once

#include <cstdint>
#include <vector>

namespace funcplot {

// What one step of a formula program does with the stack of values: push a number or x, replace
// the top with a function of it, or replace the top two with their combination.
enum class FormulaOp : std::uint8_t {
  kNumber,
  kX,
  kNegate,
  kSquare,
  kCube,
  kFourth,
  kSin,
  kCos,
  kTan,
  kAsin,
  kAcos,
  kAtan,
  kSinh,
  kCosh,
  kTanh,
  kAsinh,
  kAcosh,
  kAtanh,
  kExp,
  kLn,
  kLog2,
  kLog10,
  kSqrt,
  kAbs,
  kSign,
  kRint,
  kAdd,
  kSubtract,
  kMultiply,
  kDivide,
  kPower,
  kMin,
  kMax,
};

struct FormulaStep {
  FormulaOp op;
  double number = 0;  // kNumber only
};

// The most values a program keeps at once; the reader refuses formulas that would need more.
inline constexpr std::int32_t kFormulaStackSize = 128;

// A formula in postfix order, as the reader compiles it: evaluated without allocating, each
// step's value rounded to double as it is stored.
struct FormulaProgram {
  std::vector<FormulaStep> steps;
};

// Number of values the program holds at its fullest; above kFormulaStackSize it cannot run.
std::int32_t StackNeed(const std::vector<FormulaStep>& steps);

// The program's value at x. Real is double for drawing; long double evaluates the same steps
// with extended intermediates, which tests use to tell how much a double result has lost.
template <typename Real>
Real RunFormula(const FormulaProgram& program, Real x);

// Whether a step has the arity, and so the stack effect, of a unary function or a binary operator.
bool IsUnary(FormulaOp op);
bool IsBinary(FormulaOp op);

// The value of one step over constant operands (unary steps ignore b), so that constant parts
// are computed once when the formula is read.
double ApplyStep(FormulaOp op, double a, double b);

}  // namespace funcplot
