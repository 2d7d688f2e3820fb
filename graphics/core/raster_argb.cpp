#include "graphics/core/raster_argb.h"

#include <array>
#include <cstddef>
#include <cstring>

#include "graphics/core/raster.h"

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define TG_ARGB_AVX2 1
#endif

namespace graphics {

namespace {

using raster_detail::ArgbTable;
using raster_detail::ChannelWindows;

// Pages are mostly long runs of one colour and rows much like the row above: a block the same as
// the block above is a copy of the pixels already written there, a block of 16 equal indices is
// one value repeated, which the compiler turns into wide stores, and only other blocks use the
// table. `above` and `targetAbove`, the row above and its pixels, are null for the first row.
constexpr int kBlock = 16;

void ConvertRowPortable(const std::uint8_t* source, std::uint32_t* target, int width,
                        const ArgbTable& argb, const std::uint8_t* above,
                        const std::uint32_t* targetAbove) {
  int x = 0;
  for (; x + kBlock <= width; x += kBlock) {
    if (above && std::memcmp(source + x, above + x, kBlock) == 0) {
      std::memcpy(target + x, targetAbove + x, kBlock * sizeof *target);
      continue;
    }
    std::uint64_t half[2];
    std::memcpy(half, source + x, sizeof half);
    const std::uint64_t repeated = 0x0101010101010101ULL * source[x];
    if (half[0] == repeated && half[1] == repeated) {
      const std::uint32_t value = argb[source[x]];
      for (int k = 0; k < kBlock; ++k) target[x + k] = value;
    } else {
      for (int k = 0; k < kBlock; ++k) target[x + k] = argb[source[x + k]];
    }
  }
  for (; x < width; ++x) target[x] = argb[source[x]];
}

#if TG_ARGB_AVX2
__attribute__((target("avx2"))) inline void Store8(std::uint32_t* at, __m256i pixels) {
  _mm256_storeu_si256(reinterpret_cast<__m256i*>(at), pixels);
}

// A block of 16 pixels, in the order that is cheapest to test: two colours (a run meeting an edge
// or a line), all in one window of the palette, and else the plain table. The stores are 32 bytes
// wide, because one 16-byte store per cycle cannot keep up with memory.
__attribute__((target("avx2"))) inline void ConvertBlockAvx2(const std::uint8_t* source,
                                                             std::uint32_t* target,
                                                             const ArgbTable& argb,
                                                             const ChannelWindows& windows) {
  const __m128i highBits = _mm_set1_epi8(char(0xF0));
  const __m128i indices = _mm_loadu_si128(reinterpret_cast<const __m128i*>(source));
  const std::uint8_t first = source[0];
  const __m128i isFirst = _mm_cmpeq_epi8(indices, _mm_set1_epi8(char(first)));
  const unsigned firstBits = unsigned(_mm_movemask_epi8(isFirst));
  const __m256i firstValue = _mm256_set1_epi32(int(argb[first]));
  const std::uint8_t second = source[__builtin_ctz(~firstBits | 0x10000u) & 15];
  const __m128i isSecond = _mm_cmpeq_epi8(indices, _mm_set1_epi8(char(second)));
  if ((firstBits | unsigned(_mm_movemask_epi8(isSecond))) == 0xFFFF) {
    const __m256i secondValue = _mm256_set1_epi32(int(argb[second]));
    Store8(target, _mm256_blendv_epi8(secondValue, firstValue, _mm256_cvtepi8_epi32(isFirst)));
    Store8(target + 8, _mm256_blendv_epi8(secondValue, firstValue,
                                          _mm256_cvtepi8_epi32(_mm_srli_si128(isFirst, 8))));
    return;
  }
  const __m128i sameWindow =
      _mm_cmpeq_epi8(_mm_and_si128(indices, highBits), _mm_set1_epi8(char(first & 0xF0)));
  if (_mm_movemask_epi8(sameWindow) != 0xFFFF) {
    for (int k = 0; k < kBlock; ++k) target[k] = argb[source[k]];
    return;
  }
  const int window = first >> 4;
  const __m128i low = _mm_andnot_si128(highBits, indices);
  auto table = [window](const std::uint8_t(&channel)[16][16]) {
    return _mm_load_si128(reinterpret_cast<const __m128i*>(channel[window]));
  };
  const __m128i blue = _mm_shuffle_epi8(table(windows.blue), low);
  const __m128i green = _mm_shuffle_epi8(table(windows.green), low);
  const __m128i red = _mm_shuffle_epi8(table(windows.red), low);
  // Bytes blue, green, red, alpha in memory order are the little-endian 0xAARRGGBB.
  const __m128i alpha = _mm_set1_epi8(char(0xFF));
  const __m128i blueGreenLow = _mm_unpacklo_epi8(blue, green);
  const __m128i blueGreenHigh = _mm_unpackhi_epi8(blue, green);
  const __m128i redAlphaLow = _mm_unpacklo_epi8(red, alpha);
  const __m128i redAlphaHigh = _mm_unpackhi_epi8(red, alpha);
  Store8(target, _mm256_set_m128i(_mm_unpackhi_epi16(blueGreenLow, redAlphaLow),
                                  _mm_unpacklo_epi16(blueGreenLow, redAlphaLow)));
  Store8(target + 8, _mm256_set_m128i(_mm_unpackhi_epi16(blueGreenHigh, redAlphaHigh),
                                      _mm_unpacklo_epi16(blueGreenHigh, redAlphaHigh)));
}

// Runs of 32 equal indices, the bulk of a page, take one test and four stores; so do runs the same
// as the row above, whose pixels are copied.
__attribute__((target("avx2"))) void ConvertRowAvx2(
    const std::uint8_t* source, std::uint32_t* target, int width, const ArgbTable& argb,
    const ChannelWindows& windows, const std::uint8_t* above, const std::uint32_t* targetAbove) {
  constexpr int kRun = 2 * kBlock;
  int x = 0;
  for (; x + kRun <= width; x += kRun) {
    const __m256i indices = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(source + x));
    if (above) {
      const __m256i up = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(above + x));
      if (_mm256_movemask_epi8(_mm256_cmpeq_epi8(indices, up)) == -1) {
        for (int k = 0; k < kRun; k += 8)
          Store8(target + x + k,
                 _mm256_loadu_si256(reinterpret_cast<const __m256i*>(targetAbove + x + k)));
        continue;
      }
    }
    const __m256i isFirst = _mm256_cmpeq_epi8(indices, _mm256_set1_epi8(char(source[x])));
    if (_mm256_movemask_epi8(isFirst) == -1) {
      const __m256i value = _mm256_set1_epi32(int(argb[source[x]]));
      for (int k = 0; k < kRun; k += 8) Store8(target + x + k, value);
    } else {
      ConvertBlockAvx2(source + x, target + x, argb, windows);
      ConvertBlockAvx2(source + x + kBlock, target + x + kBlock, argb, windows);
    }
  }
  for (; x + kBlock <= width; x += kBlock) ConvertBlockAvx2(source + x, target + x, argb, windows);
  for (; x < width; ++x) target[x] = argb[source[x]];
}

using Mask16 = std::uint32_t;

// A block of 16 pixels, one colour at a time: the pixels of the first index, then of the first
// index not yet written, and so on; the blocks of the programs' pages hold one to three colours.
__attribute__((target("avx512f,avx512bw,avx512vl"))) inline void ConvertBlockAvx512(
    const std::uint8_t* source, std::uint32_t* target, const ArgbTable& argb) {
  const __m128i indices = _mm_loadu_si128(reinterpret_cast<const __m128i*>(source));
  __m512i pixels = _mm512_set1_epi32(int(argb[source[0]]));
  Mask16 left = 0xFFFF & ~Mask16(_mm_cmpeq_epi8_mask(indices, _mm_set1_epi8(char(source[0]))));
  while (left != 0) {
    const std::uint8_t index = source[__builtin_ctz(left)];
    const __mmask16 same = _mm_cmpeq_epi8_mask(indices, _mm_set1_epi8(char(index)));
    pixels = _mm512_mask_mov_epi32(pixels, same, _mm512_set1_epi32(int(argb[index])));
    left &= ~Mask16(same);
  }
  _mm512_storeu_si512(target, pixels);
}

// 64 pixels a step: a copy of the row above where the indices are the same, one value where they
// are all equal, and otherwise block by block.
__attribute__((target("avx512f,avx512bw,avx512vl"))) void ConvertRowAvx512(
    const std::uint8_t* source, std::uint32_t* target, int width, const ArgbTable& argb,
    const std::uint8_t* above, const std::uint32_t* targetAbove) {
  constexpr int kRun = 4 * kBlock;
  int x = 0;
  for (; x + kRun <= width; x += kRun) {
    const __m512i indices = _mm512_loadu_si512(source + x);
    if (above && _mm512_cmpeq_epi8_mask(indices, _mm512_loadu_si512(above + x)) == ~0ULL) {
      for (int k = 0; k < kRun; k += kBlock)
        _mm512_storeu_si512(target + x + k, _mm512_loadu_si512(targetAbove + x + k));
      continue;
    }
    if (_mm512_cmpeq_epi8_mask(indices, _mm512_set1_epi8(char(source[x]))) == ~0ULL) {
      const __m512i value = _mm512_set1_epi32(int(argb[source[x]]));
      for (int k = 0; k < kRun; k += kBlock) _mm512_storeu_si512(target + x + k, value);
      continue;
    }
    for (int k = 0; k < kRun; k += kBlock) ConvertBlockAvx512(source + x + k, target + x + k, argb);
  }
  for (; x + kBlock <= width; x += kBlock) ConvertBlockAvx512(source + x, target + x, argb);
  for (; x < width; ++x) target[x] = argb[source[x]];
}

#endif

}  // namespace

namespace raster_detail {

bool ArgbPathAvailable(ArgbPath path) {
  switch (path) {
    case ArgbPath::kPortable:
      return true;
#if TG_ARGB_AVX2
    case ArgbPath::kAvx2:
      return __builtin_cpu_supports("avx2");
    case ArgbPath::kAvx512:
      return __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw") &&
             __builtin_cpu_supports("avx512vl");
#endif
    default:
      return false;
  }
}

ArgbPath FastestArgbPath() {
  static const ArgbPath fastest = ArgbPathAvailable(ArgbPath::kAvx512) ? ArgbPath::kAvx512
                                  : ArgbPathAvailable(ArgbPath::kAvx2) ? ArgbPath::kAvx2
                                                                       : ArgbPath::kPortable;
  return fastest;
}

ArgbRows::ArgbRows(ArgbPath path, const Palette& palette) : path_(path) {
  for (int i = 0; i < 256; ++i) {
    const Rgb c = palette[i];
    argb_[i] = 0xFF000000u | std::uint32_t(c.red) << 16 | std::uint32_t(c.green) << 8 | c.blue;
  }
  if (path == ArgbPath::kAvx2) {
    for (int i = 0; i < 256; ++i) {
      windows_.blue[i / 16][i % 16] = palette[i].blue;
      windows_.green[i / 16][i % 16] = palette[i].green;
      windows_.red[i / 16][i % 16] = palette[i].red;
    }
  }
}

void ArgbRows::Convert(const std::uint8_t* source, std::uint32_t* target, int width,
                       const std::uint8_t* above, const std::uint32_t* targetAbove) const {
  switch (path_) {
#if TG_ARGB_AVX2
    case ArgbPath::kAvx2:
      ConvertRowAvx2(source, target, width, argb_, windows_, above, targetAbove);
      return;
    case ArgbPath::kAvx512:
      ConvertRowAvx512(source, target, width, argb_, above, targetAbove);
      return;
#endif
    default:
      ConvertRowPortable(source, target, width, argb_, above, targetAbove);
  }
}

void ConvertToArgbWith(ArgbPath path, const Page& page, const Palette& palette, std::uint32_t* out,
                       int pitchInPixels) {
  const ArgbRows rows(path, palette);
  for (int y = 0; y < page.height; ++y) {
    const std::uint8_t* source = page.pixels.data() + std::size_t(y) * page.width;
    std::uint32_t* target = out + std::ptrdiff_t(y) * pitchInPixels;
    rows.Convert(source, target, page.width, y > 0 ? source - page.width : nullptr,
                 target - pitchInPixels);
  }
}

}  // namespace raster_detail

void ConvertToArgb(const Page& page, const Palette& palette, std::uint32_t* out,
                   int pitchInPixels) {
  raster_detail::ConvertToArgbWith(raster_detail::FastestArgbPath(), page, palette, out,
                                   pitchInPixels);
}

}  // namespace graphics
