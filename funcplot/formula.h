#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

namespace funcplot {

struct CompiledFormula;

// Where and why a formula cannot be read: column counts characters from 1, a column past the
// formula's end means "at the end", 0 means the formula as a whole.
struct FormulaError {
  std::int32_t column = 0;
  std::string reason;
  friend bool operator==(const FormulaError&, const FormulaError&) = default;
};

// A formula of x, read once by muparser and evaluated at many points: numbers (2, 0.5, 1e-3),
// x, pi, e, + - * / ^ (^ binds tighter than a leading minus: -x^2 is -(x^2)), brackets, and
// muparser's functions: sin cos tan asin acos atan sinh cosh tanh asinh acosh atanh exp sqrt abs
// sign rint, ln and log (both natural), log2 log10, and min max sum avg of several arguments.
// Copies share one parser, so they must stay on one thread.
class Formula {
 public:
  static std::variant<Formula, FormulaError> Parse(std::string_view text);

  // The value at x: not finite where the formula has none (log of a negative, a pole).
  double operator()(double x) const;

 private:
  explicit Formula(std::shared_ptr<CompiledFormula> compiled);
  std::shared_ptr<CompiledFormula> compiled_;
};

// A formula without x, such as -2*pi, evaluated once; its value may be infinite or NaN.
std::variant<double, FormulaError> EvaluateConstant(std::string_view text);

// The text in single quotes, each byte outside printable ASCII shown as '?', so that a message
// quoting it stays one harmless line.
std::string QuoteText(std::string_view text);

// The one-line description of an error: "'sin(x' fails at the end: missing ')'".
std::string DescribeFormulaError(std::string_view text, const FormulaError& error);

}  // namespace funcplot
