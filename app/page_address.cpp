/*
 * Translates between a page's query and a program's arguments. ReadPageAddress cuts the query at
 * each '&' before decoding anything, so that an encoded %26 stays inside its value; it then checks
 * the program's name and turns the later parts into arguments, with the formulas gathered at the
 * end. QueryValue goes the other way for one value, and whatever it encodes, Decoded must give
 * back.
 */
#include "app/page_address.h"

#include <algorithm>
#include <optional>

#include "app/files.h"

namespace app {

namespace {

// Options a page cannot honour, and why.
struct PageRefusal {
  std::string_view option;
  std::string_view reason;
};
constexpr PageRefusal kPageRefusals[] = {
    {"png", "writes a file: in a page, use the Save picture button"},
    {"gif", "writes a file: in a page, use the Record button"},
    {"delay", "times the frames of a --gif, which a page cannot write"},
    {"frames", "sets the steps of a --gif, which a page cannot write"},
    {"save", "writes a file, which a page cannot"},
    {"scale", "sizes the desktop window: the page fits the canvas to the browser's window"},
};

std::optional<int> HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return std::nullopt;
}

// The part percent-decoded, '+' a space; or the reason it cannot be.
std::optional<std::string> Decoded(std::string_view part, std::string& why) {
  std::string text;
  for (std::size_t i = 0; i < part.size(); ++i) {
    if (part[i] == '+') {
      text += ' ';
    } else if (part[i] != '%') {
      text += part[i];
    } else {
      // Both digits must lie within the part: "1%2" ends too early and is refused, with '%2' shown
      // as the wrong piece.
      const auto high = i + 1 < part.size() ? HexDigit(part[i + 1]) : std::nullopt;
      const auto low = i + 2 < part.size() ? HexDigit(part[i + 2]) : std::nullopt;
      if (!high || !low) {
        why = "'" + ShowPath(part.substr(i, 3)) +
              "' in the address is not a percent escape ('%' and two hex digits)";
        return std::nullopt;
      }
      // "%5E" becomes 5 * 16 + 14 = 94, the '^'. The loop's own step passes the '%' and this one
      // the two digits.
      text += static_cast<char>(*high * 16 + *low);
      i += 2;
    }
  }
  return text;
}

}  // namespace

std::variant<PageCommand, std::string> ReadPageAddress(std::string_view query) {
  if (!query.empty() && query.front() == '?') query.remove_prefix(1);
  std::vector<std::string_view> parts;
  while (!query.empty()) {
    // Without another '&' the end is the query's size. In "a&&b" the second round finds the end at
    // 0 and adds no part.
    const std::size_t end = std::min(query.find('&'), query.size());
    if (end > 0) parts.push_back(query.substr(0, end));
    query.remove_prefix(std::min(end + 1, query.size()));
  }
  PageCommand command{std::string(kPagePrograms[0]), {}};
  if (parts.empty()) return command;

  std::string why;
  const auto program = Decoded(parts.front(), why);
  // A name that cannot be decoded is shown as it was typed, any other in its decoded form.
  if (!program || std::find(std::begin(kPagePrograms), std::end(kPagePrograms), *program) ==
                      std::end(kPagePrograms)) {
    return "the address names no program of this site: '" +
           ShowPath(program ? *program : std::string(parts.front())) +
           "' (start it with ?lifegame, ?trigstudy or ?funcplot)";
  }
  command.program = *program;
  const std::string from = command.program + ": ";

  // Formulas wait here until all options are read, because "--" turns everything after it into
  // plain arguments: "f=x&y=0:1" must become "--y=0:1", "--", "x".
  std::vector<std::string> formulas;
  for (std::size_t n = 1; n < parts.size(); ++n) {
    const std::size_t equals = parts[n].find('=');
    // Without '=' the position is npos, and substr then takes the whole part as the name.
    const auto name = Decoded(parts[n].substr(0, equals), why);
    if (!name) return from + why;
    if (name->empty()) {
      return from + "a value without a name in the address: '" + ShowPath(parts[n]) + "'";
    }
    // The comparison uses the decoded name, so "%70ng" is refused like "png", and it comes before
    // the test for '=', so a bare "gif" is refused too.
    for (const PageRefusal& refusal : kPageRefusals) {
      if (*name == refusal.option) {
        return from + "option '--" + *name + "' " + std::string(refusal.reason);
      }
    }
    if (equals == std::string_view::npos) {
      // Only the bare flag is skipped; "embed=1" goes on as "--embed=1".
      if (*name == kPageLayoutFlag) continue;
      command.arguments.push_back("--" + *name);
      continue;
    }
    const auto value = Decoded(parts[n].substr(equals + 1), why);
    if (!value) return from + why;
    if (*name == "f") {
      formulas.push_back(*value);
    } else {
      // The '=' stays even before an empty value, so that "angle=" does not turn into an option
      // without one.
      command.arguments.push_back("--" + *name + "=" + *value);
    }
  }
  if (!formulas.empty()) {
    command.arguments.push_back("--");
    command.arguments.insert(command.arguments.end(), formulas.begin(), formulas.end());
  }
  return command;
}

std::string QueryValue(std::string_view value) {
  // '+' has to be here because Decoded reads it as a space. '=' need not be, as only a part's
  // first one splits it.
  constexpr std::string_view kEncoded = "&#%+ \"'<>`";
  constexpr char kHex[] = "0123456789ABCDEF";
  std::string text;
  for (const char c : value) {
    // A plain char may be negative, and the shift below would then index outside kHex.
    const auto byte = static_cast<unsigned char>(c);
    if (byte <= 0x20 || byte >= 0x7f || kEncoded.find(c) != std::string_view::npos) {
      text += '%';
      text += kHex[byte >> 4];
      text += kHex[byte & 15];
    } else {
      text += c;
    }
  }
  return text;
}

}  // namespace app
