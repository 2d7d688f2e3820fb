// Formulas that both our reader and muparser read, built from the fuzzer's bytes: numbers,
// functions of x, pi, e, + - * / ^, signs, brackets and the functions both know. Both must read
// each one, and wherever the formula keeps its precision in double (our double and long double
// evaluations of it agree), muparser's value must equal ours but for the last few bits.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <optional>
#include <string>
#include <variant>

#include "funcplot/formula.h"
#include "funcplot/formula_program.h"
#include "funcplot/formula_reader.h"
#include "funcplot/formula_tokens.h"
#include "funcplot/muparser_reference.h"
#include "fuzz/byte_reader.h"
#include "fuzz/require.h"

namespace {

// Left out: sign and rint, whose steps turn a last-bit difference into a whole unit; asinh,
// acosh and atanh, which muparser computes through logarithms that lose bits near 0, near 1 and
// for negative x (see formula_test.cpp); and log2 and log10, which muparser divides out of the
// natural logarithm, so that log2(0.5^250) misses -250 by a bit and 250 + log2(0.5^250) comes out
// -2.8e-14 instead of 0 (the table in formula_test.cpp checks both at ordinary points).
constexpr const char* kFunctions[] = {"sin",  "cos", "tan", "asin", "acos", "atan", "sinh",
                                      "cosh", "tanh", "exp", "ln",   "log",  "sqrt", "abs"};
constexpr const char* kSeveral[] = {"min", "max", "sum", "avg"};
// x only inside a function: muparser folds x and the numbers around it into a*x + b, which loses
// bits wherever the two parts cancel (formula_test.cpp compares x's own arithmetic at chosen
// points instead).
constexpr const char* kLeaves[] = {
    "sin(x)", "abs(x)", "exp(x)", "cos(x)", "sqrt(abs(x))", "pi",   "e",     "0",  "1",
    "2",      "3",      "0.5",    ".25",    "10",           "1e-3", "2.5e2", "7.", "0.1"};
constexpr const char* kOperators[] = {"+", "-", "*", "/", "^"};

template <typename T, std::size_t n>
const T& Pick(fuzz::ByteReader& in, const T (&choices)[n]) {
  return choices[in.Below(n)];
}

std::string Formula(fuzz::ByteReader& in, int depth) {
  if (depth >= 5 || in.Empty()) return Pick(in, kLeaves);
  switch (in.Below(7)) {
    case 0:
      return Pick(in, kLeaves);
    case 1:
      return Formula(in, depth + 1) + Pick(in, kOperators) + Formula(in, depth + 1);
    case 2:
      return "(" + Formula(in, depth + 1) + Pick(in, kOperators) + Formula(in, depth + 1) + ")";
    case 3:
      return std::string(Pick(in, kFunctions)) + "(" + Formula(in, depth + 1) + ")";
    case 4: {
      std::string call = std::string(Pick(in, kSeveral)) + "(" + Formula(in, depth + 1);
      for (std::uint32_t more = in.Below(3); more > 0; --more)
        call += ", " + Formula(in, depth + 1);
      return call + ")";
    }
    case 5:
      return "(-" + Formula(in, depth + 1) + ")";  // muparser refuses two signs in a row
    default:
      return Formula(in, depth + 1) + "^-" + Pick(in, kLeaves);
  }
}

// Our double value has kept all but the last bits of the extended one.
bool KeepsItsPrecision(double value, long double extended) {
  return std::isfinite(value) && std::isfinite(extended) &&
         std::fabs(value - extended) <= std::ldexp(std::fabs(extended), -50);
}

bool NearlyEqual(double a, double b) {
  return a == b || std::fabs(a - b) <= std::ldexp(std::fmax(std::fabs(a), std::fabs(b)), -44);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::ByteReader in(data, size);
  const std::string text = Formula(in, 0);
  // Five levels of several arguments can outgrow what our reader takes, which it refuses by design
  // (formula_fuzzer checks that refusal); the texts are ASCII, so bytes are characters.
  if (text.size() > std::size_t(funcplot::kMaxFormulaCharacters)) return 0;
  auto parsed = funcplot::Formula::Parse(text);
  fuzz::Require(std::holds_alternative<funcplot::Formula>(parsed), "our reader reads the formula");
  const funcplot::Formula& ours = std::get<funcplot::Formula>(parsed);
  // The same steps, numbers included, in long double: how much ours lose in double.
  const auto extended = funcplot::ReadFormula(text, true, funcplot::ConstantParts::kKept);
  fuzz::Require(std::holds_alternative<funcplot::FormulaProgram>(extended),
                "our reader reads the formula with its constant parts kept");
  constexpr double kPoints[] = {-3.7, -1.0, -0.5, 0.0, 0.3, 1.0, 2.2, 8.5};
  const auto theirs = funcplot::MuparserValues(text, kPoints);
  fuzz::Require(theirs.has_value(), "muparser reads the formula");
  for (std::size_t n = 0; n < std::size(kPoints); ++n) {
    const double x = kPoints[n];
    const double value = ours(x);
    const auto& steps = std::get<funcplot::FormulaProgram>(extended);
    if (!KeepsItsPrecision(value, funcplot::RunFormula<long double>(steps, x))) continue;
    if (!NearlyEqual(value, (*theirs)[n])) {
      std::fprintf(stderr, "%s at x = %g: ours %.17g, muparser's %.17g\n", text.c_str(), x, value,
                   (*theirs)[n]);
      fuzz::Require(false, "muparser's value equals ours but for the last bits");
    }
  }
  return 0;
}
