#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

namespace funcplot {

// Where and why a formula cannot be read: column counts characters (not bytes) from 1, a column
// past the formula's end means "at the end", 0 means the formula as a whole.
struct FormulaError {
  std::int32_t column = 0;
  std::string reason;
  friend bool operator==(const FormulaError&, const FormulaError&) = default;
};

struct FormulaProgram;

// A formula of x, read once and evaluated at many points. The grammar (README, "Your own
// formulas"): numbers, x, pi, e, π; + - * / and ^ (right to left), ² ³ and other superscript
// powers; a product may go without its star where nothing else can be meant (2x, 3(x+1),
// x sin(x)); brackets, |x| and √; the functions sin cos tan asin acos atan sinh cosh tanh asinh
// acosh atanh exp sqrt abs sign rint, ln and log (both natural), log2 log10, and min max sum avg
// of one or more arguments. Copies share the compiled program, which never changes.
class Formula {
 public:
  static std::variant<Formula, FormulaError> Parse(std::string_view text);

  // The value at x: not finite where the formula has none (log of a negative, a pole).
  double operator()(double x) const;

  const FormulaProgram& Program() const { return *program_; }

 private:
  explicit Formula(std::shared_ptr<const FormulaProgram> program);
  std::shared_ptr<const FormulaProgram> program_;
};

// A formula without x, such as -2*pi, evaluated once; its value may be infinite or NaN.
std::variant<double, FormulaError> EvaluateConstant(std::string_view text);

// The text in single quotes as typed, each control character and malformed UTF-8 byte shown as
// '?', so that a message quoting it stays one harmless line.
std::string QuoteText(std::string_view text);

// The one-line description of an error: "'sin(x' fails at the end: missing ')'".
std::string DescribeFormulaError(std::string_view text, const FormulaError& error);

}  // namespace funcplot
