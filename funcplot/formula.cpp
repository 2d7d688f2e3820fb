/*
 * Turns formula text into values and reading errors into one printable line. Parse and
 * EvaluateConstant both go through ReadFormula, with true for a formula in x and false for a
 * constant. Parse keeps the program for repeated calls, while EvaluateConstant runs it once and
 * drops it.
 */
#include "funcplot/formula.h"

#include <utility>

#include "funcplot/formula_program.h"
#include "funcplot/formula_reader.h"
#include "funcplot/formula_tokens.h"
#include "graphics/core/utf8.h"

namespace funcplot {

std::variant<Formula, FormulaError> Formula::Parse(std::string_view text) {
  auto program = ReadFormula(text, true);
  if (auto* error = std::get_if<FormulaError>(&program)) return *error;
  return Formula(
      std::make_shared<const FormulaProgram>(std::get<FormulaProgram>(std::move(program))));
}

Formula::Formula(std::shared_ptr<const FormulaProgram> program) : program_(std::move(program)) {}

double Formula::operator()(double x) const { return RunFormula(*program_, x); }

std::variant<double, FormulaError> EvaluateConstant(std::string_view text) {
  auto program = ReadFormula(text, false);
  if (auto* error = std::get_if<FormulaError>(&program)) return *error;
  // A formula without x has the same value whatever is passed for it, so 0.0 will do.
  return RunFormula(std::get<FormulaProgram>(program), 0.0);
}

namespace {

// Characters that would break the line or reorder it on a terminal: controls, the line and
// paragraph separators, and the bidirectional marks and overrides.
bool IsHarmful(char32_t c) {
  return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029 ||
         (c >= 0x200E && c <= 0x200F) || (c >= 0x202A && c <= 0x202E) ||
         (c >= 0x2066 && c <= 0x2069);
}

}  // namespace

std::string QuoteText(std::string_view text) {
  std::string quoted = "'";
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t start = at;
    const char32_t c = graphics::NextCharacter(text, at, graphics::MalformedByte::kReplacement);
    // A genuine U+FFFD in the text decodes to the same character but takes three bytes, so only a
    // step of one byte marks a malformed one.
    const bool malformed = c == graphics::kReplacementCharacter && at - start == 1;
    quoted += malformed || IsHarmful(c) ? std::string_view("?") : text.substr(start, at - start);
  }
  return quoted + "'";
}

std::string DescribeFormulaError(std::string_view text, const FormulaError& error) {
  std::string place;
  // The text must be the one that was read, since the column is compared with its length: for
  // sin(x, five characters long, column 6 means the end.
  if (error.column <= 0) {
    place = "fails";
  } else if (error.column > CountCharacters(text)) {
    place = "fails at the end";
  } else {
    place = "fails at column " + std::to_string(error.column);
  }
  return QuoteText(text) + " " + place + ": " + error.reason;
}

}  // namespace funcplot
