#pragma once

#include <array>
#include <cstdint>
#include <ostream>

#include "graphics/core/colour.h"

namespace graphics {

struct Rgb {
  std::uint8_t red;
  std::uint8_t green;
  std::uint8_t blue;
  friend bool operator==(const Rgb&, const Rgb&) = default;
  friend std::ostream& operator<<(std::ostream& out, const Rgb& c) {
    return out << "(" << int(c.red) << ", " << int(c.green) << ", " << int(c.blue) << ")";
  }
};

using Palette = std::array<Rgb, 256>;

// Entries 0 to 15 are the sixteen classic colours; 16 to 255 hold a grey ramp and rings of hues.
const Palette& DefaultPalette();

// The entry nearest to the colour by squared RGB distance; ties go to the lowest index.
std::uint8_t NearestPaletteIndex(const Palette& palette, NamedColour colour);

// A palette number stands for itself; a named colour for its nearest entry.
std::uint8_t PaletteIndexOf(const Palette& palette, Colour colour);

}  // namespace graphics
