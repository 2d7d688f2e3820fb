#include "trigstudy/value_text.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

#include "trigstudy/trig_scene.h"

namespace trigstudy {

namespace {

__extension__ typedef unsigned __int128 Wide;

// Hundredths of magnitude, rounded half up, for a magnitude below 2^64. The magnitude is
// significand * 2^exponent with a 64-bit integer significand, so the sum below is exact:
// floor((100 * significand + 2^(shift - 1)) / 2^shift) with shift = -exponent.
Wide RoundedHundredths(long double magnitude) {
  int binaryExponent = 0;
  const long double fraction = std::frexp(magnitude, &binaryExponent);
  const auto significand = static_cast<std::uint64_t>(std::ldexp(fraction, 64));
  const int shift = 64 - binaryExponent;
  // Below 2^-100 a magnitude is far below half a hundredth; this also keeps the shifts in range.
  if (shift > 100) return 0;
  if (shift == 0) return static_cast<Wide>(significand) * 100;
  const Wide hundredfold = static_cast<Wide>(significand) * 100;
  return (hundredfold + (Wide{1} << (shift - 1))) >> shift;
}

std::string WideDecimal(Wide number) {
  std::string digits;
  do {
    digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(number % 10)));
    number /= 10;
  } while (number != 0);
  return digits;
}

}  // namespace

std::string ValueText(long double value, ValuePrecision precision) {
  if (precision == ValuePrecision::kDouble) value = static_cast<double>(value);
  const long double magnitude = std::fabs(value);
  // Infinities, NaN and integers of 2^64 and beyond need no rounding, which printf does exactly.
  if (!(magnitude < 0x1p64L)) {
    char text[5000];
    std::snprintf(text, sizeof text, "%.2Lf", value);
    return text;
  }
  const Wide hundredths = RoundedHundredths(magnitude);
  const auto cents = static_cast<int>(hundredths % 100);
  std::string text = value < 0 ? "-" : "";
  text += WideDecimal(hundredths / 100);
  text += '.';
  text += static_cast<char>('0' + cents / 10);
  text += static_cast<char>('0' + cents % 10);
  return text;
}

AngleTexts AngleTextsOf(double angle) {
  const long double extended = angle;
  return {ValueText(extended, ValuePrecision::kDouble),
          ValueText(180 * extended / kPi, ValuePrecision::kExtended),
          ValueText(std::cos(extended), ValuePrecision::kExtended),
          ValueText(std::sin(extended), ValuePrecision::kExtended)};
}

}  // namespace trigstudy
