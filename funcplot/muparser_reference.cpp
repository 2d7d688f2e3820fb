/*
 * Evaluates a formula of x with muparser, setting up the parser once for all points; the
 * single-point form passes its argument as a span of one.
 */
#include "funcplot/muparser_reference.h"

#include <muParser.h>

#include <numbers>
#include <string>

namespace funcplot {

std::optional<std::vector<double>> MuparserValues(std::string_view formula,
                                                  std::span<const double> xs) {
  mu::Parser parser;
  double x = 0;
  std::vector<double> values;
  try {
    parser.DefineVar("x", &x);
    parser.DefineConst("pi", std::numbers::pi);
    parser.DefineConst("e", std::numbers::e);
    parser.SetExpr(std::string(formula));
    for (const double point : xs) {
      // The parser holds the address of x, so this store is what moves the next Eval to the new
      // point.
      x = point;
      values.push_back(parser.Eval());
    }
  } catch (const mu::ParserError&) {
    return std::nullopt;
  }
  return values;
}

std::optional<double> MuparserValue(std::string_view formula, double x) {
  const auto values = MuparserValues(formula, std::span(&x, 1));
  if (!values) return std::nullopt;
  return values->front();
}

}  // namespace funcplot
