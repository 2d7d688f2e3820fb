#pragma once

#include <string>
#include <string_view>
#include <variant>

namespace funcplot {

struct PlotRange {
  double from;
  double to;
  friend bool operator==(const PlotRange&, const PlotRange&) = default;
};

// "FROM:TO", each side a number or a formula without x (-10, 2.5, -2*pi, e^2), FROM below TO
// and both finite; otherwise the one-line reason, naming the text.
std::variant<PlotRange, std::string> ParseRange(std::string_view text);

}  // namespace funcplot
