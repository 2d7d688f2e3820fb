// Any bytes as a formula of x and as a range. A formula is an error whose column lies within the
// text or just past its end, in characters, with a reason of one printable line, or it evaluates
// anywhere; the jump test between samples of it ends within its evaluation budget. A range is a
// message of one printable line, or two finite bounds in order.
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <variant>

#include "funcplot/curve_jumps.h"
#include "funcplot/formula.h"
#include "funcplot/formula_tokens.h"
#include "funcplot/plot_range.h"
#include "fuzz/require.h"
#include "graphics/core/utf8.h"

namespace {

// Well-formed UTF-8 without control characters.
bool IsOnePrintableLine(const std::string& text) {
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t start = at;
    const char32_t c = graphics::NextCharacter(text, at, graphics::MalformedByte::kReplacement);
    if (c < 0x20 || (c >= 0x7f && c <= 0x9f)) return false;
    if (c == graphics::kReplacementCharacter && at - start == 1) return false;
  }
  return !text.empty();
}

void CheckFormula(const funcplot::Formula& formula) {
  for (const double x : {-10.0, -1.0, -0.0, 0.5, 3.0, 1e300, -1e-300, std::nan("")}) {
    (void)formula(x);
  }
  int evaluations = 0;
  const std::function<double(double)> counted = [&](double x) {
    ++evaluations;
    return formula(x);
  };
  // Neighbouring samples as the formula slides take them, and one wide step.
  for (const auto& [a, b] : {std::pair{-0.05, 0.0}, std::pair{0.05, 0.1}, std::pair{-10.0, 10.0}}) {
    const double fa = formula(a);
    const double fb = formula(b);
    if (!std::isfinite(fa) || !std::isfinite(fb)) continue;
    evaluations = 0;
    (void)funcplot::JumpsBetween(counted, a, fa, b, fb, {-5, 5, 599});
    fuzz::Require(evaluations <= funcplot::kJumpEvaluations,
                  "the jump test keeps to its evaluation budget");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  auto parsed = funcplot::Formula::Parse(text);
  if (const auto* error = std::get_if<funcplot::FormulaError>(&parsed)) {
    fuzz::Require(error->column >= 0 && error->column <= funcplot::CountCharacters(text) + 1,
                  "an error's column lies within the formula or just past its end");
    fuzz::Require(IsOnePrintableLine(funcplot::DescribeFormulaError(text, *error)),
                  "an error is one printable line");
  } else {
    CheckFormula(std::get<funcplot::Formula>(parsed));
  }

  const auto range = funcplot::ParseRange(text);
  if (const auto* why = std::get_if<std::string>(&range)) {
    fuzz::Require(IsOnePrintableLine(*why), "a range's error is one printable line");
  } else {
    const funcplot::PlotRange& bounds = std::get<funcplot::PlotRange>(range);
    fuzz::Require(std::isfinite(bounds.from) && std::isfinite(bounds.to) && bounds.from < bounds.to,
                  "a range's bounds are finite and in order");
  }
  return 0;
}
