#include "lifegame/rle_writer.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace lifegame {

namespace {

constexpr std::size_t kLineLength = 70;

// Collects runs into lines no longer than the length (0: one line).
class RunLines {
 public:
  explicit RunLines(std::size_t length) : length_(length) {}
  void Add(std::int64_t count, char tag) {
    if (count == 0) return;
    std::string run = count == 1 ? std::string() : std::to_string(count);
    run += tag;
    if (length_ > 0 && line_.size() + run.size() > length_) Flush();
    line_ += run;
  }

  std::string Finish() {
    Flush();
    return std::move(text_);
  }

 private:
  std::size_t length_;
  std::string text_;
  std::string line_;

  void Flush() {
    if (line_.empty()) return;
    text_ += line_ + "\n";
    line_.clear();
  }
};

}  // namespace

std::string WriteRle(const Pattern& pattern, std::string_view comment) {
  std::string text;
  if (!comment.empty()) text += "#C " + std::string(comment) + "\n";
  text += "x = " + std::to_string(std::max(pattern.width, 0)) + ", y = " +
          std::to_string(std::max(pattern.height, 0)) + ", rule = B3/S23\n";
  return text + RleRuns(pattern, kLineLength);
}

std::string RleRuns(const Pattern& pattern, std::size_t lineLength) {
  const std::size_t width = static_cast<std::size_t>(std::max(pattern.width, 0));
  const std::size_t height = static_cast<std::size_t>(std::max(pattern.height, 0));
  std::vector<std::vector<bool>> live(height, std::vector<bool>(width, false));
  for (const PatternCell& cell : pattern.live) {
    if (cell.column < 0 || cell.row < 0 || cell.column >= pattern.width ||
        cell.row >= pattern.height) {
      continue;
    }
    live[static_cast<std::size_t>(cell.row)][static_cast<std::size_t>(cell.column)] = true;
  }

  // Dead cells at the end of a row and empty rows at the end are left out: the header's box
  // already says they are there.
  RunLines runs(lineLength);
  std::int64_t rowEnds = 0;
  for (std::size_t r = 0; r < height; ++r) {
    std::size_t c = 0;
    while (c < width) {
      std::size_t end = c;
      while (end < width && live[r][end] == live[r][c]) ++end;
      if (!live[r][c] && end == width) break;
      runs.Add(rowEnds, '$');
      rowEnds = 0;
      runs.Add(static_cast<std::int64_t>(end - c), live[r][c] ? 'o' : 'b');
      c = end;
    }
    ++rowEnds;
  }
  runs.Add(1, '!');
  std::string text = runs.Finish();
  if (lineLength == 0) text.pop_back();  // one line, without its line break
  return text;
}

}  // namespace lifegame
