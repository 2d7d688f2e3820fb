#pragma once

#include <optional>
#include <string_view>

namespace funcplot {

// muparser, Debian's formula library, as an independent check of our reader in the tests: the
// value of a formula of x at x as muparser reads it (with pi and e), or none when it refuses it.
std::optional<double> MuparserValue(std::string_view formula, double x);

}  // namespace funcplot
