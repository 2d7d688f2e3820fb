/*
 * Turns a FROM:TO text into two doubles. The text is split at its one colon, FROM is evaluated
 * before TO, and the first failure is returned as a message that quotes the whole range.
 */
#include "funcplot/plot_range.h"

#include <cmath>

#include "funcplot/formula.h"

namespace funcplot {

namespace {

std::variant<double, std::string> ParseBound(std::string_view range, std::string_view bound) {
  const std::string prefix = "range " + QuoteText(range) + ": ";
  auto value = EvaluateConstant(bound);
  if (const auto* error = std::get_if<FormulaError>(&value)) {
    return prefix + DescribeFormulaError(bound, *error);
  }
  const double number = std::get<double>(value);
  // A bound can evaluate without an error and still be infinite or NaN, as 1/0 and sqrt(-1) are,
  // so this needs its own check.
  if (!std::isfinite(number)) return prefix + QuoteText(bound) + " is not a finite number";
  return number;
}

}  // namespace

std::variant<PlotRange, std::string> ParseRange(std::string_view text) {
  const std::size_t colon = text.find(':');
  if (colon == std::string_view::npos || text.find(':', colon + 1) != std::string_view::npos) {
    return "range " + QuoteText(text) + " is not FROM:TO";
  }
  auto from = ParseBound(text, text.substr(0, colon));
  if (auto* error = std::get_if<std::string>(&from)) return *error;
  auto to = ParseBound(text, text.substr(colon + 1));
  if (auto* error = std::get_if<std::string>(&to)) return *error;
  const PlotRange range{std::get<double>(from), std::get<double>(to)};
  // Equal bounds fail as well: 2:2 is empty.
  if (!(range.from < range.to)) {
    return "range " + QuoteText(text) + " is empty: FROM must be below TO";
  }
  return range;
}

}  // namespace funcplot
