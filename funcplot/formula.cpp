#include "funcplot/formula.h"

#include <muParser.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <utility>

namespace funcplot {

namespace {

// Plain arithmetic only: muparser would also take comparisons, assignments (x = 3 changes the
// variable), the ?: choice and strings, none of which belongs in a graph of x.
bool IsFormulaCharacter(char c) {
  const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
  const bool digit = c >= '0' && c <= '9';
  return letter || digit || std::string_view("_.+-*/^(), \t").find(c) != std::string_view::npos;
}

std::int32_t ColumnOf(std::size_t index) { return static_cast<std::int32_t>(index + 1); }

// Faults muparser would miss or report obscurely: characters outside the syntax, and commas
// outside any bracket, which muparser reads as several formulas at once.
std::optional<FormulaError> CheckCharacters(std::string_view text) {
  std::int64_t depth = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (!IsFormulaCharacter(c)) {
      return FormulaError{ColumnOf(i), "the character " + QuoteText(std::string_view(&c, 1)) +
                                           " has no place in a formula"};
    }
    if (c == '(') ++depth;
    if (c == ')') --depth;
    if (c == ',' && depth <= 0) {
      return FormulaError{ColumnOf(i), "a comma outside a function's brackets"};
    }
  }
  return std::nullopt;
}

bool FollowedByBracket(std::string_view text, std::size_t index) {
  while (index < text.size() && (text[index] == ' ' || text[index] == '\t')) ++index;
  return index < text.size() && text[index] == '(';
}

// muparser's error as our one reason; its positions count from 0.
FormulaError Explain(const mu::Parser& parser, const mu::ParserError& error, std::string_view text,
                     bool hasX) {
  const std::string& token = error.GetToken();
  // Past the end, muparser's position varies with the fault; all of them mean "at the end".
  const std::int32_t column =
      error.GetPos() < 0 ? 0 : std::min<std::int32_t>(error.GetPos() + 1, ColumnOf(text.size()));
  switch (error.GetCode()) {
    case mu::ecUNASSIGNABLE_TOKEN: {
      if (!token.empty() && ((token[0] >= '0' && token[0] <= '9') || token[0] == '.')) {
        return {column, QuoteText(token) + " is not a number"};
      }
      if (parser.GetFunDef().count(token) != 0) {
        return {column, "the function " + QuoteText(token) +
                            " needs its argument in brackets, as in " + token + "(x)"};
      }
      if (column > 0 &&
          FollowedByBracket(text, static_cast<std::size_t>(column - 1) + token.size())) {
        return {column, "unknown function " + QuoteText(token)};
      }
      return {column, "unknown name " + QuoteText(token) + (hasX ? " (the variable is x)" : "")};
    }
    case mu::ecUNEXPECTED_EOF:
      return {column, "the formula ends too early"};
    case mu::ecMISSING_PARENS:
      return {column, "missing ')'"};
    case mu::ecUNEXPECTED_PARENS:
      return {column, "unexpected " + QuoteText(token)};
    case mu::ecUNEXPECTED_OPERATOR:
      return {column, "unexpected operator " + QuoteText(token)};
    case mu::ecUNEXPECTED_VAL:
    case mu::ecUNEXPECTED_VAR:
      return {column,
              "unexpected " + QuoteText(token) + " (a missing operator? write 2*x, not 2x)"};
    case mu::ecUNEXPECTED_FUN:
      return {column, "unexpected function " + QuoteText(token) + " (a missing operator?)"};
    case mu::ecUNEXPECTED_ARG_SEP:
      return {column, "unexpected comma"};
    case mu::ecUNEXPECTED_ARG:
      return {column, "a comma outside a function's brackets"};
    case mu::ecTOO_MANY_PARAMS:
      return {column, "too many arguments for " + QuoteText(token)};
    case mu::ecTOO_FEW_PARAMS:
      return {column, "too few arguments for " + QuoteText(token)};
    case mu::ecEMPTY_EXPRESSION:
      return {0, "the formula is empty"};
    default:
      return {0, error.GetMsg()};
  }
}

}  // namespace

struct CompiledFormula {
  mu::Parser parser;
  double x = 0;  // the parser reads x from here
};

namespace {

// A parser holding the text; muparser parses on the first evaluation, so that is done here.
std::variant<std::shared_ptr<CompiledFormula>, FormulaError> Compile(std::string_view text,
                                                                     bool hasX) {
  if (auto error = CheckCharacters(text)) return *error;
  auto compiled = std::make_shared<CompiledFormula>();
  mu::Parser& parser = compiled->parser;
  try {
    if (hasX) parser.DefineVar("x", &compiled->x);
    parser.DefineConst("pi", std::numbers::pi);
    parser.DefineConst("e", std::numbers::e);
    parser.SetExpr(std::string(text));
    parser.Eval();
  } catch (const mu::ParserError& error) {
    return Explain(parser, error, text, hasX);
  }
  return compiled;
}

}  // namespace

std::variant<Formula, FormulaError> Formula::Parse(std::string_view text) {
  auto compiled = Compile(text, true);
  if (auto* error = std::get_if<FormulaError>(&compiled)) return *error;
  return Formula(std::get<std::shared_ptr<CompiledFormula>>(std::move(compiled)));
}

Formula::Formula(std::shared_ptr<CompiledFormula> compiled) : compiled_(std::move(compiled)) {}

std::variant<double, FormulaError> EvaluateConstant(std::string_view text) {
  auto compiled = Compile(text, false);
  if (auto* error = std::get_if<FormulaError>(&compiled)) return *error;
  return std::get<std::shared_ptr<CompiledFormula>>(compiled)->parser.Eval();
}

double Formula::operator()(double x) const {
  compiled_->x = x;
  try {
    return compiled_->parser.Eval();
  } catch (const mu::ParserError&) {
    return std::nan("");
  }
}

std::string QuoteText(std::string_view text) {
  std::string quoted = "'";
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    quoted += (byte >= 0x20 && byte <= 0x7e) ? c : '?';
  }
  return quoted + "'";
}

std::string DescribeFormulaError(std::string_view text, const FormulaError& error) {
  std::string place;
  if (error.column <= 0) {
    place = "fails";
  } else if (static_cast<std::size_t>(error.column) > text.size()) {
    place = "fails at the end";
  } else {
    place = "fails at column " + std::to_string(error.column);
  }
  return QuoteText(text) + " " + place + ": " + error.reason;
}

}  // namespace funcplot
