#include "graphics/gif/gif_lzw.h"

#include <algorithm>
#include <bit>

namespace graphics {

namespace {

constexpr int kMostCodes = 4096;

// The strings seen so far, each a known code followed by one index, found by hashing: a table of
// every code's 256 followers would be cleared 4096 codes at a time, 2 MB each time.
class StringTable {
 public:
  static constexpr std::uint32_t kNone = 0xffffffff;
  void Clear() { std::fill(slots_.begin(), slots_.end(), Slot{}); }
  std::uint32_t Find(std::uint32_t key) const {
    for (std::uint32_t i = Start(key);; i = (i + 1) & kMask) {
      if (slots_[i].key == key + 1) return slots_[i].code;
      if (slots_[i].key == 0) return kNone;
    }
  }
  void Add(std::uint32_t key, std::uint16_t code) {
    std::uint32_t i = Start(key);
    while (slots_[i].key != 0) i = (i + 1) & kMask;
    slots_[i] = {key + 1, code};
  }

 private:
  // Twice the codes a table holds, so that a search ends soon.
  static constexpr int kBits = 13;
  static constexpr std::uint32_t kMask = (1u << kBits) - 1;
  struct Slot {
    std::uint32_t key = 0;  // the string's key plus one; 0 for an empty slot
    std::uint16_t code = 0;
  };
  static std::uint32_t Start(std::uint32_t key) { return (key * 2654435761u) >> (32 - kBits); }
  std::vector<Slot> slots_ = std::vector<Slot>(std::size_t{1} << kBits);
};

// Codes of varying width, low bit first, cut into sub-blocks as they fill.
class CodeWriter {
 public:
  explicit CodeWriter(std::vector<std::uint8_t>& out) : out_(out) {}
  void Put(std::uint32_t code, int width) {
    bits_ |= std::uint64_t{code} << count_;
    count_ += width;
    while (count_ >= 8) {
      PutByte(static_cast<std::uint8_t>(bits_));
      bits_ >>= 8;
      count_ -= 8;
    }
  }
  void End() {
    if (count_ > 0) PutByte(static_cast<std::uint8_t>(bits_));
    if (!block_.empty()) Flush();
    out_.push_back(0);
  }

 private:
  void PutByte(std::uint8_t byte) {
    block_.push_back(byte);
    if (block_.size() == 255) Flush();
  }
  void Flush() {
    out_.push_back(static_cast<std::uint8_t>(block_.size()));
    out_.insert(out_.end(), block_.begin(), block_.end());
    block_.clear();
  }
  std::vector<std::uint8_t>& out_;
  std::vector<std::uint8_t> block_;
  std::uint64_t bits_ = 0;
  int count_ = 0;
};

}  // namespace

void AppendGifImageData(std::span<const std::uint8_t> indices, std::vector<std::uint8_t>& out) {
  const std::uint8_t largest =
      indices.empty() ? 0 : *std::max_element(indices.begin(), indices.end());
  const int minimumSize = std::max(2, static_cast<int>(std::bit_width(largest)));
  out.push_back(static_cast<std::uint8_t>(minimumSize));
  const std::uint32_t clearCode = 1u << minimumSize;
  const std::uint32_t endCode = clearCode + 1;

  CodeWriter writer(out);
  StringTable table;
  int width = minimumSize + 1;
  std::uint32_t nextCode = endCode + 1;
  writer.Put(clearCode, width);
  if (!indices.empty()) {
    std::uint32_t current = indices[0];
    for (std::size_t i = 1; i < indices.size(); ++i) {
      const std::uint32_t key = current << 8 | indices[i];
      if (const std::uint32_t known = table.Find(key); known != StringTable::kNone) {
        current = known;
        continue;
      }
      writer.Put(current, width);
      if (nextCode == kMostCodes) {
        writer.Put(clearCode, width);
        table.Clear();
        width = minimumSize + 1;
        nextCode = endCode + 1;
      } else {
        // A reader widens its codes when the code it will add next no longer fits.
        if (nextCode >= (1u << width)) ++width;
        table.Add(key, static_cast<std::uint16_t>(nextCode++));
      }
      current = indices[i];
    }
    writer.Put(current, width);
  }
  writer.Put(endCode, width);
  writer.End();
}

}  // namespace graphics
