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

using ArgbTable = std::array<std::uint32_t, 256>;

ArgbTable ArgbOf(const Palette& palette) {
  ArgbTable argb;
  for (int i = 0; i < 256; ++i) {
    const Rgb c = palette[i];
    argb[i] = 0xFF000000u | std::uint32_t(c.red) << 16 | std::uint32_t(c.green) << 8 | c.blue;
  }
  return argb;
}

// Pages are mostly long runs of one colour: a block of 16 equal indices is written as one value
// repeated, which the compiler turns into wide stores, and only mixed blocks use the table.
constexpr int kBlock = 16;

void ConvertRowPortable(const std::uint8_t* source, std::uint32_t* target, int width,
                        const ArgbTable& argb) {
  int x = 0;
  for (; x + kBlock <= width; x += kBlock) {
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
// The palette cut into 16 windows of 16 entries, one byte table per channel and window, for
// PSHUFB: a block whose indices share their high four bits is looked up 16 pixels at a time.
struct ChannelWindows {
  alignas(16) std::uint8_t blue[16][16], green[16][16], red[16][16];
};

ChannelWindows WindowsOf(const Palette& palette) {
  ChannelWindows w;
  for (int i = 0; i < 256; ++i) {
    w.blue[i / 16][i % 16] = palette[i].blue;
    w.green[i / 16][i % 16] = palette[i].green;
    w.red[i / 16][i % 16] = palette[i].red;
  }
  return w;
}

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

// Runs of 32 equal indices, the bulk of a page, take one test and four stores.
__attribute__((target("avx2"))) void ConvertRowAvx2(const std::uint8_t* source,
                                                    std::uint32_t* target, int width,
                                                    const ArgbTable& argb,
                                                    const ChannelWindows& windows) {
  constexpr int kRun = 2 * kBlock;
  int x = 0;
  for (; x + kRun <= width; x += kRun) {
    const __m256i indices = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(source + x));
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
#endif
    default:
      return false;
  }
}

void ConvertToArgbWith(ArgbPath path, const Page& page, const Palette& palette, std::uint32_t* out,
                       int pitchInPixels) {
  const ArgbTable argb = ArgbOf(palette);
#if TG_ARGB_AVX2
  const ChannelWindows windows = path == ArgbPath::kAvx2 ? WindowsOf(palette) : ChannelWindows{};
#endif
  for (int y = 0; y < page.height; ++y) {
    const std::uint8_t* source = page.pixels.data() + std::size_t(y) * page.width;
    std::uint32_t* target = out + std::ptrdiff_t(y) * pitchInPixels;
    switch (path) {
#if TG_ARGB_AVX2
      case ArgbPath::kAvx2:
        ConvertRowAvx2(source, target, page.width, argb, windows);
        break;
#endif
      default:
        ConvertRowPortable(source, target, page.width, argb);
    }
  }
}

}  // namespace raster_detail

void ConvertToArgb(const Page& page, const Palette& palette, std::uint32_t* out,
                   int pitchInPixels) {
  using raster_detail::ArgbPath;
  static const ArgbPath fastest =
      raster_detail::ArgbPathAvailable(ArgbPath::kAvx2) ? ArgbPath::kAvx2 : ArgbPath::kPortable;
  raster_detail::ConvertToArgbWith(fastest, page, palette, out, pitchInPixels);
}

}  // namespace graphics
