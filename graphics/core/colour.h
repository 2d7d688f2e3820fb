#pragma once

#include <cstdint>
#include <variant>

namespace graphics {

// A number of the 256-entry palette, shown as whatever that entry holds.
struct PaletteColour {
  std::uint8_t index;
  friend bool operator==(const PaletteColour&, const PaletteColour&) = default;
};

// A fixed red, green, blue value; the paletted surface shows it as its nearest palette entry.
struct NamedColour {
  std::uint8_t red;
  std::uint8_t green;
  std::uint8_t blue;
  friend bool operator==(const NamedColour&, const NamedColour&) = default;
};

using Colour = std::variant<PaletteColour, NamedColour>;

inline constexpr NamedColour kWhite{255, 255, 255};
inline constexpr NamedColour kRed{255, 0, 0};
inline constexpr NamedColour kCyan{0, 255, 255};
inline constexpr NamedColour kDarkGrey{84, 84, 84};
inline constexpr NamedColour kLightGrey{168, 168, 168};
inline constexpr NamedColour kPink{255, 128, 255};
inline constexpr NamedColour kYellow{255, 255, 0};

}  // namespace graphics
