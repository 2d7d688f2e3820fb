#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

namespace fuzz {

// Reads the fuzzer's bytes front to back as typed values. Once the bytes run out every read gives
// zero, so a harness never has to check lengths and a short input is still a valid one.
class ByteReader {
 public:
  ByteReader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

  bool Empty() const { return position_ >= size_; }

  std::uint8_t Byte() { return Empty() ? 0 : data_[position_++]; }

  bool Flag() { return Byte() & 1; }

  std::uint16_t U16() { return std::uint16_t(Byte() | Byte() << 8); }
  std::int16_t I16() { return static_cast<std::int16_t>(U16()); }
  std::uint32_t U32() { return U16() | std::uint32_t(U16()) << 16; }
  std::int32_t I32() { return static_cast<std::int32_t>(U32()); }

  // Any 64 bits as a double, NaNs and infinities included.
  double RawDouble() {
    const std::uint64_t bits = U32() | std::uint64_t(U32()) << 32;
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
  }

  // 0 ... count - 1; count must be positive.
  std::uint32_t Below(std::uint32_t count) { return Byte() % count; }

  // Between low and high, both included; two bytes for spans up to 65536, else four.
  std::int32_t InRange(std::int32_t low, std::int32_t high) {
    const std::uint32_t span = std::uint32_t(high - low) + 1;
    const std::uint32_t raw = span <= 65536 ? U16() : U32();
    return low + std::int32_t(raw % span);
  }

  // Up to maxLength bytes, the length coming first.
  std::string Text(std::size_t maxLength) {
    std::string text(Byte() % (maxLength + 1), '\0');
    for (char& c : text) c = static_cast<char>(Byte());
    return text;
  }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t position_ = 0;
};

}  // namespace fuzz
