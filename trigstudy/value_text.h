#pragma once

#include <string>

namespace trigstudy {

// The precision a value is handed over in: a value kept as a double is rounded to one first.
enum class ValuePrecision { kDouble, kExtended };

// The value with exactly two decimals and no exponent. The rounding is taken on the exact binary
// value: to the nearest hundredth, a value exactly halfway going up in magnitude (0.125 gives
// 0.13); a negative value keeps its "-" even when it rounds to zero ("-0.00").
std::string ValueText(long double value, ValuePrecision precision);

// The four values a frame shows for its angle (radians kept as a double), as drawn after "Rad=",
// "Gra=", "Cos=" and "Sin=".
struct AngleTexts {
  std::string radians;
  std::string degrees;
  std::string cosine;
  std::string sine;
};
AngleTexts AngleTextsOf(double angle);

}  // namespace trigstudy
