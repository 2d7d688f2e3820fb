/*
 * Reads run-length encoded patterns, with or without a header. ReadRle passes over '#' lines,
 * checking the rule in a "#r" one, has ParseHeader turn the next line into a box and gives the
 * lines after it to ReadRuns. ReadRleOrRuns hands text that opens with '#' or a header to ReadRle,
 * and otherwise has BoxOfRuns measure the runs first, so that ReadRuns has a box to work against.
 * On both paths the box is held to maxSide before a cell is stored, which bounds the memory that a
 * short text with a huge count can take.
 */
#include <algorithm>
#include <cctype>
#include <optional>
#include <string>

#include "lifegame/pattern_lines.h"
#include "lifegame/pattern_reader.h"

namespace lifegame {

namespace {

// Larger run counts and sizes are all equally too large; capping them keeps the sums exact.
constexpr std::int64_t kCountCap = 1'000'000'000;

struct RleHeader {
  std::int32_t width;
  std::int32_t height;
};

std::string Lowered(std::string_view text) {
  std::string lowered(text);
  // std::tolower is undefined for negative values other than EOF, so bytes above 0x7F go through
  // unsigned char first.
  for (char& c : lowered) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lowered;
}

// Conway's rule in the spellings files use: birth/survival with letters, or the older
// survival/birth digits.
bool IsConwaysRule(std::string_view rule) {
  // Blanks inside the rule are dropped too, so "B3 / S23" becomes "b3/s23" and matches.
  std::string compact;
  for (const char c : rule) {
    if (!IsBlank(c)) compact += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return compact == "b3/s23" || compact == "b3s23" || compact == "s23/b3" || compact == "23/3";
}

std::optional<PatternError> CheckRule(std::int32_t line, std::string_view rule) {
  if (IsConwaysRule(rule)) return std::nullopt;
  return PatternError{line, "the rule " + ShowText(TrimBlanks(rule)) +
                                " is not B3/S23, Conway's rule, the only one this board plays"};
}

// A whole number of up to nine digits, else nothing.
std::optional<std::int32_t> ParseSize(std::string_view text) {
  // Nine digits give at most 999,999,999, which fits 32 bits, so the sum below cannot overflow.
  // Leading zeros count toward the nine.
  if (text.empty() || text.size() > 9) return std::nullopt;
  std::int32_t value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

std::string SizeText(std::int64_t width, std::int64_t height) {
  return std::to_string(width) + " by " + std::to_string(height);
}

// "x = m, y = n" with an optional ", rule = ...", fields in any order.
std::variant<RleHeader, PatternError> ParseHeader(const PatternLine& line, std::int32_t maxSide) {
  std::optional<std::int32_t> width;
  std::optional<std::int32_t> height;
  std::string_view rest = line.text;
  while (true) {
    const std::size_t comma = rest.find(',');
    // With no comma left, substr takes everything to the end, so the last field needs no case of
    // its own. A trailing comma leaves an empty field, which is refused for having no '='.
    const std::string_view field = rest.substr(0, comma);
    const std::size_t equals = field.find('=');
    if (equals == std::string_view::npos) {
      return PatternError{line.number, "the header field " + ShowText(TrimBlanks(field)) +
                                           " has no '=' (expected \"x = m, y = n\")"};
    }
    const std::string key = Lowered(TrimBlanks(field.substr(0, equals)));
    const std::string_view value = TrimBlanks(field.substr(equals + 1));
    if (key == "x" || key == "y") {
      // Refers to the chosen optional itself, so the test for a repeat and the store below serve
      // both x and y.
      std::optional<std::int32_t>& size = key == "x" ? width : height;
      if (size) return PatternError{line.number, "the header gives " + key + " twice"};
      size = ParseSize(value);
      if (!size) {
        return PatternError{line.number,
                            key + " = " + ShowText(value) + " is not a whole number of cells"};
      }
    } else if (key == "rule") {
      if (auto error = CheckRule(line.number, value)) return *error;
    } else {
      return PatternError{line.number, "unknown header field " + ShowText(key)};
    }
    if (comma == std::string_view::npos) break;
    rest.remove_prefix(comma + 1);
  }
  if (!width || !height) {
    return PatternError{line.number, "the header needs both x and y (\"x = m, y = n\")"};
  }
  if (*width > maxSide || *height > maxSide) {
    return PatternError{line.number, "the pattern is " + SizeText(*width, *height) +
                                         " cells; the board holds at most " +
                                         SizeText(maxSide, maxSide)};
  }
  return RleHeader{*width, *height};
}

// The runs after the header: "3o" three live cells, "2b" two dead ones, "$" the end of a row,
// each with an optional count, blanks and line breaks anywhere, "!" at the end.
PatternRead ReadRuns(const std::vector<PatternLine>& lines, std::size_t first,
                     const RleHeader& header) {
  Pattern pattern{header.width, header.height, {}};
  // These carry over from line to line, because a break may split a row or even a count: "1", a
  // line break and "2o" are twelve live cells.
  std::int64_t column = 0;
  std::int64_t row = 0;
  std::int64_t count = -1;  // the run count being read; -1 before its first digit
  for (std::size_t i = first; i < lines.size(); ++i) {
    const std::int32_t number = lines[i].number;
    for (const char c : lines[i].text) {
      if (c >= '0' && c <= '9') {
        // From -1, "12" gives 0 * 10 + 1 = 1 and then 12. Capping after each digit keeps the
        // product near ten billion at most, well inside 64 bits.
        count = std::min(std::max<std::int64_t>(count, 0) * 10 + (c - '0'), kCountCap);
        continue;
      }
      if (IsBlank(c)) continue;
      if (count == 0) return PatternError{number, "a run count of 0"};
      const bool counted = count > 0;
      const std::int64_t run = counted ? count : 1;
      count = -1;
      switch (c) {
        case 'o':
          // Only live cells need a row inside the box: with y = 1, "3o$!" is accepted although its
          // row end moves past the last row.
          if (row >= header.height) {
            return PatternError{
                number, "more rows than y = " + std::to_string(header.height) + " in the header"};
          }
          [[fallthrough]];
        case 'b':
          // Tested before the loop, so a run capped at a billion cells is refused before one of
          // them is stored.
          if (column + run > header.width) {
            return PatternError{number, "a row runs past x = " + std::to_string(header.width) +
                                            " cells, the width in the header"};
          }
          for (std::int64_t k = 0; c == 'o' && k < run; ++k) {
            pattern.live.push_back(
                {static_cast<std::int32_t>(column + k), static_cast<std::int32_t>(row)});
          }
          column += run;
          break;
        case '$':
          // From row 0, "3$" moves to row 3 and leaves rows 1 and 2 empty. The cap stops repeated
          // huge counts from overflowing the row.
          row = std::min(row + run, kCountCap);
          column = 0;
          break;
        case '!':
          if (counted) return PatternError{number, "a run count before the closing '!'"};
          // Whatever follows '!' is not looked at, so notes may stand after the pattern.
          return pattern;
        default:
          return PatternError{number, "unexpected " + ShowByte(c) +
                                          "; a pattern holds only runs of b, o and $ up to '!'"};
      }
    }
  }
  const std::int32_t last = lines.empty() ? 0 : lines.back().number;
  return PatternError{last, "the pattern ends before its closing '!' (is the file cut short?)"};
}

// The box that runs without a header fill: as wide as the longest row, down to the last row with
// a run of cells. Stops at '!' or at anything else that is no run, which ReadRuns then names.
RleHeader BoxOfRuns(const std::vector<PatternLine>& lines) {
  // Counts have to be read just as ReadRuns reads them, or the box would not match the runs.
  // "bo$2bo$3o!" has rows of 2, 3 and 3 cells, which makes a box of 3 by 3.
  std::int64_t column = 0, row = 0, count = -1, width = 0, height = 0;
  for (const PatternLine& line : lines) {
    for (const char c : line.text) {
      if (c >= '0' && c <= '9') {
        count = std::min(std::max<std::int64_t>(count, 0) * 10 + (c - '0'), kCountCap);
        continue;
      }
      if (IsBlank(c)) continue;
      // A count of 0 is measured as 1 here; if the box fits, ReadRuns refuses that count and names
      // its line.
      const std::int64_t run = count > 0 ? count : 1;
      count = -1;
      if (c == 'b' || c == 'o') {
        column = std::min(column + run, kCountCap);
        width = std::max(width, column);
        // Row ends alone do not add height, so "3o$$$!" is one row tall.
        height = std::max(height, row + 1);
      } else if (c == '$') {
        row = std::min(row + run, kCountCap);
        column = 0;
      } else {
        return {static_cast<std::int32_t>(width), static_cast<std::int32_t>(height)};
      }
    }
  }
  // The caps hold the width to 1,000,000,000 and the height to one more, so both fit 32 bits.
  return {static_cast<std::int32_t>(width), static_cast<std::int32_t>(height)};
}

}  // namespace

PatternRead ReadRleOrRuns(std::string_view text, std::int32_t maxSide) {
  const std::vector<PatternLine> lines = SplitLines(text);
  for (const PatternLine& line : lines) {
    const std::string_view trimmed = TrimBlanks(line.text);
    if (trimmed.empty()) continue;
    if (trimmed.front() == '#' || LooksLikeRleHeader(trimmed)) return ReadRle(text, maxSide);
    break;
  }
  const RleHeader box = BoxOfRuns(lines);
  if (box.width > maxSide || box.height > maxSide) {
    return PatternError{0, "the pattern is " + SizeText(box.width, box.height) +
                               " cells; the board holds at most " + SizeText(maxSide, maxSide)};
  }
  return ReadRuns(lines, 0, box);
}

PatternRead ReadRle(std::string_view text, std::int32_t maxSide) {
  const std::vector<PatternLine> lines = SplitLines(text);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string_view line = TrimBlanks(lines[i].text);
    if (line.empty()) continue;
    if (line.front() == '#') {
      // "#r" names the rule in older files; the other '#' lines are names and comments.
      if (line.size() >= 2 && line[1] == 'r') {
        if (auto error = CheckRule(lines[i].number, line.substr(2))) return *error;
      }
      continue;
    }
    if (!LooksLikeRleHeader(line)) {
      return PatternError{lines[i].number,
                          "expected the header \"x = m, y = n\" after the '#' lines"};
    }
    const auto header = ParseHeader({lines[i].number, line}, maxSide);
    if (const auto* error = std::get_if<PatternError>(&header)) return *error;
    return ReadRuns(lines, i + 1, std::get<RleHeader>(header));
  }
  const std::int32_t last = lines.empty() ? 0 : lines.back().number;
  return PatternError{last, "no \"x = m, y = n\" header line"};
}

}  // namespace lifegame
