#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace funcplot {

// muparser, Debian's formula library, as an independent check of our reader in the tests: the
// values of a formula of x at each of the points as muparser reads it (with pi and e), or none
// when it refuses the formula.
std::optional<std::vector<double>> MuparserValues(std::string_view formula,
                                                  std::span<const double> xs);

std::optional<double> MuparserValue(std::string_view formula, double x);

}  // namespace funcplot
