/*
 * Cuts the UTF-8 text of a formula into tokens in one pass from left to right. Tokenize looks at
 * the first byte of what is left to tell a blank, a number or a name from a single symbol, and the
 * helpers measure or classify that piece. Two positions run side by side: a byte offset for
 * slicing the text and a column in characters for the error messages. The first piece that fits
 * nowhere ends the pass with an error in place of the tokens.
 */
#include "funcplot/formula_tokens.h"

#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>

#include "graphics/core/utf8.h"

namespace funcplot {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; }

// Digits with at most one point, then an exponent only where e is followed by digits (with or
// without a sign): 2e3 is a number, 2e is 2 times e and 2e+x is 2 times e plus x.
std::size_t NumberLength(std::string_view text, std::size_t at) {
  // The caller has seen a digit or a point at this offset, so the result is at least 1. A second
  // point ends the number: 1.5.2 gives 3 here, and .2 is then read as a number of its own.
  std::size_t end = at;
  while (end < text.size() && IsDigit(text[end])) ++end;
  if (end < text.size() && text[end] == '.') {
    ++end;
    while (end < text.size() && IsDigit(text[end])) ++end;
  }
  if (end - at == 1 && text[at] == '.') return 1;  // a point alone, which is no number
  if (end < text.size() && (text[end] == 'e' || text[end] == 'E')) {
    // Looks ahead without moving end, so that in 2e+x the e and the sign stay unread: the length
    // is 1 and e becomes a name.
    std::size_t digits = end + 1;
    if (digits < text.size() && (text[digits] == '+' || text[digits] == '-')) ++digits;
    if (digits < text.size() && IsDigit(text[digits])) {
      end = digits;
      while (end < text.size() && IsDigit(text[end])) ++end;
    }
  }
  return end - at;
}

// The exponent of a superscript digit, or -1 for any other character.
int SuperscriptDigit(char32_t c) {
  switch (c) {
    case U'\u2070':
      return 0;
    case U'\u00B9':
      return 1;
    case U'\u00B2':
      return 2;
    case U'\u00B3':
      return 3;
    default:
      // The digits 4 to 9 are consecutive code points, so the distance from superscript zero is
      // the digit itself; 1, 2 and 3 lie elsewhere and need the cases above.
      return c >= U'\u2074' && c <= U'\u2079' ? int(c - U'\u2070') : -1;
  }
}

constexpr char32_t kSuperscriptMinus = U'\u207B';

// The characters pupils type for the operators, beside their ASCII spellings.
std::optional<TokenKind> KindOf(char32_t c) {
  switch (c) {
    case U'+':
      return TokenKind::kPlus;
    case U'-':
    case U'\u2212':
      return TokenKind::kMinus;  // −
    case U'*':
    case U'\u00D7':
    case U'\u00B7':
    case U'\u22C5':
      return TokenKind::kTimes;  // × · ⋅
    case U'/':
    case U'\u00F7':
      return TokenKind::kDivide;  // ÷
    case U'^':
      return TokenKind::kCaret;
    case U'(':
      return TokenKind::kOpen;
    case U')':
      return TokenKind::kClose;
    case U',':
      return TokenKind::kComma;
    case U'|':
      return TokenKind::kBar;
    case U'\u221A':
      return TokenKind::kRoot;  // √
    case U'\u03C0':
      return TokenKind::kPi;  // π
    default:
      return std::nullopt;
  }
}

}  // namespace

std::int32_t CountCharacters(std::string_view text) {
  std::int32_t count = 0;
  // NextCharacter moves the offset past one whole character, so the loop counts steps and not
  // bytes: x² is three bytes but counts 2.
  for (std::size_t at = 0; at < text.size(); ++count) graphics::NextCharacter(text, at);
  return count;
}

std::variant<std::vector<FormulaToken>, FormulaError> Tokenize(std::string_view text) {
  if (CountCharacters(text) > kMaxFormulaCharacters) {
    // Columns count from 1, so column 0 belongs to no character: this error is about the whole
    // text.
    return FormulaError{
        0, "the formula is longer than " + std::to_string(kMaxFormulaCharacters) + " characters"};
  }
  std::vector<FormulaToken> tokens;
  std::size_t at = 0;
  std::int32_t column = 1;
  while (at < text.size()) {
    const std::size_t start = at;
    const char first = text[at];
    // kEnd stands here for "no token yet". A blank leaves it so, and the end of the loop then
    // skips the token but still moves the column on.
    FormulaToken token{TokenKind::kEnd, column, {}};
    if (first == ' ' || first == '\t') {
      ++at;
    } else if (IsDigit(first) || first == '.') {
      at += NumberLength(text, at);
      token.kind = TokenKind::kNumber;
      // strtod needs a terminated string, which a string_view does not promise, hence the copy.
      const std::string number(text.substr(start, at - start));
      if (number == ".") return FormulaError{column, "'.' is not a number"};
      token.value = std::strtod(number.c_str(), nullptr);
      // 1e999 comes back from strtod as infinity and is refused here, while 1e-999 passes as 0.
      if (std::isinf(token.value)) {
        return FormulaError{column, QuoteText(number) + " is too large a number"};
      }
    } else if (IsLetter(first)) {
      while (at < text.size() && (IsLetter(text[at]) || IsDigit(text[at]))) ++at;
      token.kind = TokenKind::kName;
    } else {
      const char32_t c = graphics::NextCharacter(text, at, graphics::MalformedByte::kReplacement);
      if (const auto kind = KindOf(c)) {
        token.kind = *kind;
      } else if (SuperscriptDigit(c) >= 0 || c == kSuperscriptMinus) {
        // A run of superscript digits is one exponent, as x²³ is x to the 23rd.
        const bool negative = c == kSuperscriptMinus;
        // The first character is already read, so a digit starts the value; after a minus the
        // value starts at 0 and a digit must still follow.
        double exponent = negative ? 0 : SuperscriptDigit(c);
        bool digits = !negative;
        // next runs ahead and the offset follows only after a digit, so the character that ends
        // the run is left for the next token. For x²³ the exponent goes from 2 to 2 * 10 + 3 = 23.
        for (std::size_t next = at; next < text.size();) {
          const int digit = SuperscriptDigit(graphics::NextCharacter(text, next));
          if (digit < 0) break;
          exponent = exponent * 10 + digit;
          at = next, digits = true;
        }
        if (!digits) {
          return FormulaError{column,
                              "'\u207B' needs superscript digits after it, as in x\u207B\u00B9"};
        }
        token.kind = TokenKind::kSuperscript;
        token.value = negative ? -exponent : exponent;
      } else {
        return FormulaError{column, "the character " + QuoteText(text.substr(start, at - start)) +
                                        " has no place in a formula"};
      }
    }
    // A view into the caller's text, which must therefore outlive the tokens.
    token.text = text.substr(start, at - start);
    column += CountCharacters(token.text);
    if (token.kind != TokenKind::kEnd) tokens.push_back(token);
  }
  // Empty or blank text gives this token alone. For "2 x" its column is 4, since blanks count.
  tokens.push_back({TokenKind::kEnd, column, {}});
  return tokens;
}

}  // namespace funcplot
