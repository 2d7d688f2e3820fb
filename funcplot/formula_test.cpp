#include "funcplot/formula.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

namespace funcplot {
namespace {

struct ValueCase {
  std::string text;
  double x;
  double expected;
};

TEST(Formula, EvaluatesTheUsualSyntaxAndFunctions) {
  const double pi = std::numbers::pi;
  const ValueCase cases[] = {
      {"sin(x)/x", 2, std::sin(2.0) / 2},
      {"x^2 - 3*x + 1", 4, 5},
      {"2^3^2", 0, 512},  // ^ groups to the right
      {"-x^2", 3, -9},    // and binds tighter than a leading minus
      {"x^-1", 4, 0.25},
      {"cos(x) + tan(x)", 1, std::cos(1.0) + std::tan(1.0)},
      {"exp(x)", 1, std::numbers::e},
      {"e^x", 2, std::exp(2.0)},
      {"ln(x) + log(x)", std::numbers::e, 2},  // both natural logarithms
      {"log10(x)", 1000, 3},
      {"sqrt(abs(x))", -16, 4},
      {" 2 * pi * x ", 0.5, pi},
      {"1.5e1 + .5", 0, 15.5},
      {"max(x, 0) + min(1, 2, 3)", -4, 1},
      {"log(x)", -1, std::nan("")},
      {"1/x", 0, INFINITY},
  };
  for (const ValueCase& c : cases) {
    const auto parsed = Formula::Parse(c.text);
    ASSERT_TRUE(std::holds_alternative<Formula>(parsed))
        << c.text << ": " << std::get<FormulaError>(parsed).reason;
    const double value = std::get<Formula>(parsed)(c.x);
    if (std::isnan(c.expected)) {
      EXPECT_TRUE(std::isnan(value)) << c.text;
    } else {
      EXPECT_DOUBLE_EQ(value, c.expected) << c.text;
    }
  }
}

struct ErrorCase {
  std::string text;
  std::string message;
};

TEST(Formula, ErrorsNameTheFormulaThePlaceAndTheReason) {
  const ErrorCase cases[] = {
      {"", "'' fails: the formula is empty"},
      {"sin(x", "'sin(x' fails at the end: missing ')'"},
      {"x^2 +", "'x^2 +' fails at the end: the formula ends too early"},
      {"sin(y)", "'sin(y)' fails at column 5: unknown name 'y' (the variable is x)"},
      {"foo(x) + 1", "'foo(x) + 1' fails at column 1: unknown function 'foo'"},
      {"sin x",
       "'sin x' fails at column 1: the function 'sin' needs its argument in brackets, as in "
       "sin(x)"},
      {"2x", "'2x' fails at column 2: unexpected 'x' (a missing operator? write 2*x, not 2x)"},
      {"x 2", "'x 2' fails at column 3: unexpected '2' (a missing operator? write 2*x, not 2x)"},
      {"sin(x))", "'sin(x))' fails at column 7: unexpected ')'"},
      {"2e", "'2e' fails at column 1: '2e' is not a number"},
      {"1e400", "'1e400' fails at column 1: '1e400' is not a number"},
      {"sin(1, 2)", "'sin(1, 2)' fails at column 9: too many arguments for 'sin'"},
      {"x, 2", "'x, 2' fails at column 2: a comma outside a function's brackets"},
      {"(1, 2)", "'(1, 2)' fails at the end: a comma outside a function's brackets"},
      {"x = 3", "'x = 3' fails at column 3: the character '=' has no place in a formula"},
      {"x < 1 ? 1 : 2",
       "'x < 1 ? 1 : 2' fails at column 3: the character '<' has no place in a formula"},
      {"x\xc3\x97"
       "2",
       "'x??2' fails at column 2: the character '?' has no place in a formula"},
  };
  for (const ErrorCase& c : cases) {
    const auto parsed = Formula::Parse(c.text);
    ASSERT_TRUE(std::holds_alternative<FormulaError>(parsed)) << c.text;
    EXPECT_EQ(DescribeFormulaError(c.text, std::get<FormulaError>(parsed)), c.message);
  }
}

TEST(EvaluateConstant, TakesFormulasWithoutX) {
  EXPECT_DOUBLE_EQ(std::get<double>(EvaluateConstant("-2*pi")), -2 * std::numbers::pi);
  const auto error = EvaluateConstant("x + 1");
  ASSERT_TRUE(std::holds_alternative<FormulaError>(error));
  EXPECT_EQ(std::get<FormulaError>(error), (FormulaError{1, "unknown name 'x'"}));
}

}  // namespace
}  // namespace funcplot
