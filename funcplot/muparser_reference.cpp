#include "funcplot/muparser_reference.h"

#include <muParser.h>

#include <numbers>
#include <string>

namespace funcplot {

std::optional<double> MuparserValue(std::string_view formula, double x) {
  mu::Parser parser;
  double variable = x;
  try {
    parser.DefineVar("x", &variable);
    parser.DefineConst("pi", std::numbers::pi);
    parser.DefineConst("e", std::numbers::e);
    parser.SetExpr(std::string(formula));
    return parser.Eval();
  } catch (const mu::ParserError&) {
    return std::nullopt;
  }
}

}  // namespace funcplot
