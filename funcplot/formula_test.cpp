/*
 * Tests formulas from text to value: syntax, shorthand, error messages, limits, constant folding
 * and agreement with muparser. Most tests are tables of cases run through two helpers, one that
 * expects the text to parse and one that expects an error. Comparisons are as strict as each case
 * allows: exact where two spellings must give the same steps or the same library call, within a
 * few last bits elsewhere. A new case usually needs only a new row.
 */
#include "funcplot/formula.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "funcplot/formula_program.h"
#include "funcplot/formula_reader.h"
#include "funcplot/formula_tokens.h"
#include "funcplot/muparser_reference.h"

namespace funcplot {
namespace {

const double pi = std::numbers::pi;
const double e = std::numbers::e;

// Reports a formula that should have parsed as a test failure and goes on with the formula 0, so
// the remaining rows of a table still run.
Formula Read(const std::string& text) {
  auto parsed = Formula::Parse(text);
  if (const auto* error = std::get_if<FormulaError>(&parsed)) {
    ADD_FAILURE() << DescribeFormulaError(text, *error);
    return std::get<Formula>(Formula::Parse("0"));
  }
  return std::get<Formula>(std::move(parsed));
}

std::string ErrorOf(const std::string& text) {
  const auto parsed = Formula::Parse(text);
  // Returned in place of a message, so a table of errors can also hold a text that must parse,
  // such as 2e.
  if (!std::holds_alternative<FormulaError>(parsed)) return "read, no error";
  return DescribeFormulaError(text, std::get<FormulaError>(parsed));
}

// A NAN in expected means that the formula must have no value at x.
struct ValueCase {
  std::string text;
  double x;
  double expected;
};

// Most rows test several rules at once, so the expected number is a total. At x = -4 the max, min,
// sum and avg row adds 0, 1, 6 and 3 to give 10; the rint row adds 3, -2 and 0 to give 1.
TEST(Formula, EvaluatesTheUsualSyntaxAndFunctions) {
  const ValueCase cases[] = {
      {"sin(x)/x", 2, std::sin(2.0) / 2},
      {"x^2 - 3*x + 1", 4, 5},
      {"2^3^2", 0, 512},  // ^ groups to the right
      {"-x^2", 3, -9},    // and binds tighter than a leading minus
      {"x^-1", 4, 0.25},
      {"2^-x^2", 1, 0.5},
      {"cos(x) + tan(x)", 1, std::cos(1.0) + std::tan(1.0)},
      {"exp(x)", 1, e},
      {"e^x", 2, std::pow(e, 2.0)},
      {"ln(x) + log(x)", e, 2},  // both natural logarithms
      {"log10(x) + log2(8)", 1000, 6},
      {"sqrt(abs(x))", -16, 4},
      {" 2 * pi * x ", 0.5, pi},
      {"1.5e1 + .5 + 5. + 2E-1", 0, 20.7},
      {"max(x, 0) + min(1, 2, 3) + sum(1, 2, 3) + avg(1, 2, 6)", -4, 10},
      {"sign(x) + sign(0) + sign(-x)", 2, 0},
      {"rint(x) + rint(-x) + rint(0.49999999999999994)", 2.5, 1},  // halves round up
      {"asinh(x) + acosh(2) + atanh(0)", 0, std::acosh(2.0)},
      {"2*-x + --x", 3, -3},
      {"log(x)", -1, NAN},
      {"max(1, log(x))", -1, NAN},  // no value where an argument has none
      {"1/x", 0, INFINITY},
  };
  for (const ValueCase& c : cases) {
    const double value = Read(c.text)(c.x);
    // NaN equals nothing, itself included, so it needs a test of its own. The other branch allows
    // a few units in the last place and still accepts equal infinities.
    if (std::isnan(c.expected)) {
      EXPECT_TRUE(std::isnan(value)) << c.text;
    } else {
      EXPECT_DOUBLE_EQ(value, c.expected) << c.text;
    }
  }
}

// Each pupil's spelling means the formula written with stars and names, to the last bit.
TEST(Formula, ReadsThePupilsNotationAsTheWrittenOut) {
  const std::pair<std::string, std::string> cases[] = {
      {"2x", "2*x"},
      {"3(x+1)", "3*(x+1)"},
      {"(x+1)(x-1)", "(x+1)*(x-1)"},
      {"2pi", "2*pi"},
      {"2π x", "2*pi*x"},
      {"x sin(x)", "x*sin(x)"},
      {"x(x+1)", "x*(x+1)"},
      {"2 sin(x)cos(x)", "2*sin(x)*cos(x)"},
      {"2e", "2*e"},  // no exponent without its digits
      {"2e+x", "2*e+x"},
      {"√(x+1)", "sqrt(x+1)"},
      {"√x", "sqrt(x)"},
      {"√x^2", "sqrt(x^2)"},  // like the minus: √ takes the power
      {"2√x", "2*sqrt(x)"},
      {"√(x)x", "sqrt(x)*x"},
      {"x²", "x^2"},
      {"x³ - 2x", "x^3 - 2*x"},
      {"2x^2", "2*x^2"},  // the power first
      {"-x²", "-x^2"},
      {"2^x²", "2^(x^2)"},  // a superscript belongs to what it follows
      {"(x+1)²", "(x+1)^2"},
      {"x⁻¹ + x²³", "x^-1 + x^23"},
      {"|x|", "abs(x)"},
      {"2|x - 1|", "2*abs(x - 1)"},
      {"||x| - 2|", "abs(abs(x) - 2)"},
      {"|x|(x+1)", "abs(x)*(x+1)"},
      {"x|x|", "x*abs(x)"},
      {"(x|x|)", "x*abs(x)"},
      {"e^-x²", "e^(-(x^2))"},
      {"−x × 2 ÷ 4 · x", "-x*2/4*x"},
  };
  for (const auto& [pupils, written] : cases) {
    const Formula a = Read(pupils);
    const Formula b = Read(written);
    // Negative values and 0 are there on purpose: they take roots out of their domain and make x⁻¹
    // infinite, so both spellings must agree there too.
    for (const double x : {-2.5, -1.0, 0.0, 0.3, 1.7, 4.0}) {
      const double va = a(x), vb = b(x);
      // Exact equality is right here, because both spellings should compile to the same steps. Two
      // NaNs count as agreement.
      EXPECT_TRUE(va == vb || (std::isnan(va) && std::isnan(vb)))
          << pupils << " = " << va << ", " << written << " = " << vb << " at x = " << x;
    }
  }
}

// Whole messages are compared, so a change of wording must be made here too. Columns count
// characters and not bytes: the y in 'x² + y' is at column 6 although ² takes two bytes in UTF-8.
// An error past the last character reads "at the end", and one about the whole formula gives no
// place.
TEST(Formula, ErrorsNameTheFormulaThePlaceAndTheReason) {
  const std::pair<std::string, std::string> cases[] = {
      {"", "'' fails: the formula is empty"},
      {"  ", "'  ' fails: the formula is empty"},
      {"sin(x", "'sin(x' fails at the end: missing ')'"},
      {"x^2 + y", "'x^2 + y' fails at column 7: unknown name 'y' (the variable is x)"},
      {"x² + y", "'x² + y' fails at column 6: unknown name 'y' (the variable is x)"},
      {"x^2 +", "'x^2 +' fails at the end: the formula ends too early"},
      {"foo(x) + 1", "'foo(x) + 1' fails at column 1: unknown function 'foo'"},
      {"sinx", "'sinx' fails at column 1: unknown name 'sinx' (the variable is x)"},
      {"sin x",
       "'sin x' fails at column 1: the function 'sin' needs its argument in brackets, as in "
       "sin(x)"},
      {"sin²(x)",
       "'sin²(x)' fails at column 1: the function 'sin' needs its argument in brackets, as in "
       "sin(x)"},
      {"sin()", "'sin()' fails at column 5: too few arguments for 'sin'"},
      {"sin(1, 2)", "'sin(1, 2)' fails at column 6: too many arguments for 'sin'"},
      {"min(1,)", "'min(1,)' fails at column 7: unexpected ')'"},
      {"sin(x))", "'sin(x))' fails at column 7: unexpected ')'"},
      {"()", "'()' fails at column 2: unexpected ')'"},
      {"x, 2", "'x, 2' fails at column 2: a comma outside a function's brackets"},
      {"(1, 2)", "'(1, 2)' fails at column 3: a comma outside a function's brackets"},
      {"2**x", "'2**x' fails at column 3: unexpected operator '*'"},
      {"x² ²", "'x² ²' fails at column 4: unexpected operator '²'"},
      {"x 2",
       "'x 2' fails at column 3: unexpected number '2' (in a product the number comes first: "
       "2x, not x2)"},
      {"1.2.3",
       "'1.2.3' fails at column 4: unexpected number '.3' (in a product the number comes first: "
       "2x, not x2)"},
      {"1/2x",
       "'1/2x' fails at column 4: a product after a division needs its '*' or brackets: "
       "1/(2x) or (1/2)x, not 1/2x"},
      {"x/2π",
       "'x/2π' fails at column 4: a product after a division needs its '*' or brackets: "
       "1/(2x) or (1/2)x, not 1/2x"},
      {"e^2x",
       "'e^2x' fails at column 4: a product after a power needs its '*' or brackets: e^(2x) or "
       "(e^2)x, not e^2x"},
      {"x^2 sin(x)",
       "'x^2 sin(x)' fails at column 5: a product after a power needs its '*' or brackets: "
       "e^(2x) or (e^2)x, not e^2x"},
      {"√2x",
       "'√2x' fails at column 3: a product after a root needs its '*' or brackets: √(2x) or "
       "√(2)x, not √2x"},
      {"|x", "'|x' fails at the end: missing '|'"},
      {"(|x)|", "'(|x)|' fails at column 4: missing '|'"},
      {"x|", "'x|' fails at the end: the formula ends too early"},
      {"2e", "read, no error"},
      {".", "'.' fails at column 1: '.' is not a number"},
      {"2*.e5", "'2*.e5' fails at column 3: '.' is not a number"},
      {"1e400", "'1e400' fails at column 1: '1e400' is too large a number"},
      {"x⁻", "'x⁻' fails at column 2: '⁻' needs superscript digits after it, as in x⁻¹"},
      {"x = 3", "'x = 3' fails at column 3: the character '=' has no place in a formula"},
      {"x < 1 ? 1 : 2",
       "'x < 1 ? 1 : 2' fails at column 3: the character '<' has no place in a formula"},
      {"x² ≤ 2", "'x² ≤ 2' fails at column 4: the character '≤' has no place in a formula"},
      {"_pi", "'_pi' fails at column 1: unknown name '_pi' (the variable is x)"},
      {"X", "'X' fails at column 1: unknown name 'X' (the variable is x)"},
      // Control characters and malformed bytes are shown as '?' and count one column each.
      {"x\n+1", "'x?+1' fails at column 2: the character '?' has no place in a formula"},
      {"\xff\xfex", "'??x' fails at column 1: the character '?' has no place in a formula"},
      {"x\xe2\x80\xae", "'x?' fails at column 2: the character '?' has no place in a formula"},
  };
  for (const auto& [text, message] : cases) EXPECT_EQ(ErrorOf(text), message);
}

TEST(Formula, BoundsLengthAndNestingWithAMessage) {
  // Spaces count towards the length: 999 of them and the x make exactly 1000 characters, which is
  // still accepted. The ² added below is one character too many, whatever its size in bytes.
  std::string longest(kMaxFormulaCharacters - 1, ' ');
  longest += 'x';
  EXPECT_EQ(Read(longest)(3), 3);
  EXPECT_EQ(ErrorOf(longest + "²"),
            "'" + longest + "²' fails: the formula is longer than 1000 characters");

  // Repeats the opening text, writes one x in the middle and repeats the closing text, so depth is
  // the number of levels around x.
  const auto nested = [](int depth, const std::string& open, const std::string& close) {
    std::string text;
    for (int i = 0; i < depth; ++i) text += open;
    text += "x";
    for (int i = 0; i < depth; ++i) text += close;
    return text;
  };
  // The deepest formulas still evaluate: each level leaves values waiting on the stack.
  const int deepest = kMaxFormulaNesting - 1;
  // At x = 1 the innermost level is 1+2*1 = 3, so it can be replaced by x = 3 with one level
  // fewer. From there both sides do the same arithmetic, so they match exactly even where large
  // values are rounded.
  EXPECT_EQ(Read(nested(deepest, "1+2*(", ")"))(1), Read(nested(deepest - 1, "1+2*(", ")"))(3));
  EXPECT_EQ(Read(nested(deepest, "x^", ""))(1), 1);
  // One x for each of the 59 levels and one in the middle add up to 60.
  EXPECT_EQ(Read(nested(deepest, "sum(x,", ")"))(1), deepest + 1);
  EXPECT_EQ(Read(nested(deepest, "|", "|"))(-2), 2);
  // 59 is odd, so the minus signs turn -2 into 2.
  EXPECT_EQ(Read(nested(deepest, "-", ""))(-2), 2);
  const std::string tooDeep =
      "the formula nests brackets, functions, signs, roots and powers more than 60 deep";
  for (const auto& [open, close] :
       {std::pair{"(", ")"}, {"-", ""}, {"√", ""}, {"x^", ""}, {"sin(", ")"}, {"|", "|"}}) {
    // One level more than above: the x inside is the 61st factor, which the reader refuses. Each
    // way of nesting has its own row, since all of them must count towards the same limit.
    const std::string text = nested(kMaxFormulaNesting, open, close);
    const auto parsed = Formula::Parse(text);
    ASSERT_TRUE(std::holds_alternative<FormulaError>(parsed)) << text;
    // Only the reason is compared, as the column depends on the length of each opening text.
    EXPECT_EQ(std::get<FormulaError>(parsed).reason, tooDeep) << text;
  }
}

TEST(Formula, FoldsConstantsAndMultipliesSmallPowers) {
  // The number of steps shows whether folding took place, which the value alone would not.
  const auto steps = [](const std::string& text) { return Read(text).Program().steps.size(); };
  EXPECT_EQ(steps("2*pi*x"), 3u);  // 2*pi, x, multiply
  // Without x the whole formula must shrink to one number, the square and the sum included.
  EXPECT_EQ(steps("sqrt(2)^2 + ln(e)"), 1u);
  const Formula cube = Read("x^3");
  // Exact on purpose: the cube must be multiplied out, and a general power function could differ
  // in the last bit.
  EXPECT_EQ(cube(1.1), 1.1 * 1.1 * 1.1);
}

TEST(EvaluateConstant, TakesFormulasWithoutX) {
  EXPECT_DOUBLE_EQ(std::get<double>(EvaluateConstant("-2*pi")), -2 * pi);
  EXPECT_DOUBLE_EQ(std::get<double>(EvaluateConstant("2π")), 2 * pi);
  // Without a variable, x is an unknown name like any other, and the message leaves out the hint
  // that the variable is x.
  const auto error = EvaluateConstant("x + 1");
  ASSERT_TRUE(std::holds_alternative<FormulaError>(error));
  EXPECT_EQ(std::get<FormulaError>(error), (FormulaError{1, "unknown name 'x'"}));
}

// Equal to muparser's value but for the last few bits, which differ where muparser regroups
// constants (x+1+2 as x+3), computes log2 as ln(x)/ln(2), or takes pow where we multiply.
bool NearMuparser(double ours, double theirs) {
  if (std::isnan(ours) || std::isnan(theirs)) return std::isnan(ours) && std::isnan(theirs);
  // Must come before the subtraction: two equal infinities differ by NaN, which would fail the
  // comparison below.
  if (ours == theirs) return true;
  // The tolerance is relative to the larger value. A double has 53 significant bits, so 2^-48
  // leaves about the last five free: near 1 that is 16 units in the last place, roughly 3.6e-15.
  return std::fabs(ours - theirs) <= std::ldexp(std::fmax(std::fabs(ours), std::fabs(theirs)), -48);
}

// The formulas keep to what both parsers read, with stars written out and no √, bars or
// superscripts. Rows such as x + 1 + 2 and x^3 are those where the last bits may differ.
TEST(FormulaAgainstMuparser, GivesTheSameValuesInTheCommonGrammar) {
  const char* const formulas[] = {
      "sin(x)/x",
      "x^2 - 3*x + 1",
      "2^3^2 + x",
      "-x^2",
      "x^-1",
      "x^3",
      "x^4",
      "x^5",
      "x^0.5",
      "(x+1)^2",
      "sin(x)^3",
      "2^-x^2",
      "e^-x^2",
      "1/x",
      "tan(x)",
      "cos(x)*sin(3*x)",
      "exp(x/3)",
      "ln(abs(x)) + log(abs(x))",
      "log2(abs(x))",
      "log10(abs(x))",
      "sqrt(abs(x))",
      "asin(x/10)",
      "acos(x/10)",
      "atan(x)",
      "sinh(x)",
      "cosh(x)",
      "tanh(x)",
      "acosh(abs(x)+1)",
      "atanh(x/11)",
      "asinh(abs(x))",
      "sign(x)*x",
      "rint(x*1.3)",
      "min(x, 2, -x)",
      "max(x, 2, -x)",
      "sum(x, 0.1, 0.7)",
      "avg(x, 0.1, 0.7)",
      "x*0.1*0.7",
      "x + 1 + 2",
      "2*pi*x",
      "-2*pi + x",
      "1e-3*x + 1.5e1",
      "x - -x",
      "2*-x",
      "(x-1)*(x+1)/(x-2)",
      "x^x",
      "abs(x)^(1/3)",
      "sqrt(x)",
      "log(x)",
  };
  for (const char* formula : formulas) {
    const Formula ours = Read(formula);
    // All lie between -10 and 10, so asin(x/10), acos(x/10) and atanh(x/11) stay in their domains,
    // while sqrt(x) and log(x) still meet negative values, where both sides must give NaN.
    for (const double x : {-7.3, -2.0, -1.0, -0.5, 0.0, 0.25, 1.0, 1.5, 3.0, 9.9}) {
      const std::optional<double> theirs = MuparserValue(formula, x);
      // Stops the test if muparser gives no value, because the next line dereferences the result.
      ASSERT_TRUE(theirs.has_value()) << formula;
      EXPECT_PRED2(NearMuparser, ours(x), *theirs) << formula << " at x = " << x;
    }
  }
}

// Where the two differ on purpose: a function of a value that has none has none; |−0| is +0;
// muparser's asinh, acosh and atanh go through logarithms that lose a quarter of the bits near
// 0, near 1 and for negative x, where the C library's functions keep them.
TEST(FormulaAgainstMuparser, DiffersWhereMuparserIsWrong) {
  // These rows pin muparser's behaviour as well as ours, so a muparser that behaved differently
  // would fail here and show that the difference is gone.
  EXPECT_EQ(MuparserValue("max(1, log(x))", -1), 1);
  EXPECT_TRUE(std::isnan(Read("max(1, log(x))")(-1)));
  // Only the sign bit can show this, since -0 and +0 compare equal.
  EXPECT_TRUE(std::signbit(*MuparserValue("abs(x)", -0.0)));
  EXPECT_FALSE(std::signbit(Read("abs(x)")(-0.0)));
  struct Inverse {
    std::string text;
    double (*function)(double);  // called, not folded by the compiler, as our steps are
    double x;
  };
  // Each x is a place where the logarithm form cancels or loses digits: a large negative value,
  // values near 0, and one just above 1.
  const Inverse inverses[] = {
      {"asinh(x)", std::asinh, -1e3},
      {"asinh(x)", std::asinh, 1e-5},
      {"acosh(x)", std::acosh, 1.0000001},
      {"atanh(x)", std::atanh, 1e-5},
  };
  for (const Inverse& c : inverses) {
    // The same library function called directly, so the formula's value must equal it to the last
    // bit.
    const double expected = c.function(c.x);
    EXPECT_EQ(Read(c.text)(c.x), expected) << c.text << " at " << c.x;
    // The result has to miss by more than the tolerance used above, which is why the common table
    // has asinh(abs(x)) and acosh(abs(x)+1) in place of the plain forms.
    EXPECT_FALSE(NearMuparser(*MuparserValue(c.text, c.x), expected)) << c.text << " at " << c.x;
  }
}

}  // namespace
}  // namespace funcplot
