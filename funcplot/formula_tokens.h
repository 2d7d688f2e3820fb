#pragma once

#include <cstdint>
#include <string_view>
#include <variant>
#include <vector>

#include "funcplot/formula.h"

namespace funcplot {

enum class TokenKind : std::uint8_t {
  kNumber,  // 2, 0.5, .5, 1e-3
  kName,    // x, pi, sin, log10: a letter or _, then letters, digits and _
  kPi,      // π
  kPlus,
  kMinus,
  kTimes,
  kDivide,
  kCaret,
  kSuperscript,  // a run of superscript digits, perhaps after ⁻: x², x³, x⁻¹
  kRoot,         // √
  kOpen,
  kClose,
  kComma,
  kBar,
  kEnd,
};

struct FormulaToken {
  TokenKind kind;
  std::int32_t column;    // of its first character, counting characters from 1
  std::string_view text;  // as typed
  double value = 0;       // of a number, or a superscript's exponent
};

// The longest formula read, in characters: far beyond any graph's label, and short enough that
// no formula takes long to read or to evaluate.
inline constexpr std::int32_t kMaxFormulaCharacters = 1000;

// Characters of UTF-8 text, each malformed byte counting as one.
std::int32_t CountCharacters(std::string_view text);

// The formula's tokens, ending with kEnd at the column just past the last character; or the
// first character that has no place in a formula, or a number that is not one.
std::variant<std::vector<FormulaToken>, FormulaError> Tokenize(std::string_view text);

}  // namespace funcplot
