/*
 * A colour becomes a palette index in one of two ways: a palette number is returned as it is,
 * without a look at the palette, and a named colour is searched for among all 256 entries.
 */
#include "graphics/palette.h"

namespace graphics {

const Palette& DefaultPalette() {
  // Built once, on the first call, and shared by reference afterwards. Only entries 0 to 15 are
  // filled from the table.
  static const Palette palette = [] {
    Palette p{};
    const Rgb classic[16] = {{0, 0, 0},       {0, 0, 168},     {0, 168, 0},    {0, 168, 168},
                             {168, 0, 0},     {168, 0, 168},   {168, 84, 0},   {168, 168, 168},
                             {84, 84, 84},    {132, 132, 252},   {84, 252, 84},  {84, 252, 252},
                             {252, 84, 84},   {252, 84, 252},  {252, 252, 84}, {252, 252, 252}};
    for (int i = 0; i < 16; ++i) p[i] = classic[i];
    return p;
  }();
  return palette;
}

std::uint8_t NearestPaletteIndex(const Palette& palette, NamedColour colour) {
  int best = 0;
  long bestDistance = -1;
  for (int i = 0; i < 256; ++i) {
    long dr = long(palette[i].red) - colour.red, dg = long(palette[i].green) - colour.green,
         db = long(palette[i].blue) - colour.blue;
    long distance = dr * dr + dg * dg + db * db;
    // A tie keeps the lowest index. In the default palette (160, 0, 0) is 64 away from entry 4,
    // (168, 0, 0), and gets 4.
    if (bestDistance < 0 || distance < bestDistance) {
      best = i;
      bestDistance = distance;
    }
  }
  return std::uint8_t(best);
}

std::uint8_t PaletteIndexOf(const Palette& palette, Colour colour) {
  if (auto* number = std::get_if<PaletteColour>(&colour)) return number->index;
  return NearestPaletteIndex(palette, std::get<NamedColour>(colour));
}

}  // namespace graphics
