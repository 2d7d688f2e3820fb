#pragma once

#include <cstdint>

// The names of the style numbers that the platform's calls take. The calls keep plain numbers,
// as a program passes them, so that any number reaches the core and is dealt with there; these
// names are what programs and the core write instead of the bare values.
namespace graphics {

// Line styles of SetPenStyle; kUserLine takes its 16-bit pattern from the pattern argument.
enum LineStyle : std::int16_t {
  kSolidLine = 0,
  kDottedLine = 1,
  kCentreLine = 2,
  kDashedLine = 3,
  kUserLine = 4
};
// Fill patterns of SetFillPattern: empty fills with the background colour.
enum FillPatternKind : std::int16_t { kEmptyFill = 0, kSolidFill = 1 };

// Fonts of SetTextFont. Every font number draws the embedded Liberation Sans; the programs ask for
// 3, the sans-serif font, whose metrics it has.
inline constexpr std::int16_t kSansSerifFont = 3;
// Directions of SetTextFont: upwards is the horizontal text turned a quarter turn anticlockwise.
enum TextDirection : std::int16_t { kHorizontalText = 0, kUpwardText = 1 };
// Anchors of SetTextAnchor: which point of the text the given x and y name (see text.h).
enum HorizontalAnchor : std::int16_t { kLeftEnd = 0, kCentre = 1, kRightEnd = 2 };
enum VerticalAnchor : std::int16_t { kCellTop = 0, kCellBottom = 1, kBaseline = 2 };

}  // namespace graphics
