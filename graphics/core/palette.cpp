#include "graphics/core/palette.h"

namespace graphics {

namespace {

// The palette is stored at 6 bits per channel and shown at 8, as the screen hardware it imitates.
Rgb FromSixBits(int red, int green, int blue) {
  return {std::uint8_t(red * 4), std::uint8_t(green * 4), std::uint8_t(blue * 4)};
}

// A level a quarter, half or three quarters of the way from low to high; halves round down.
int Between(int low, int high, int quarters) {
  const int scaled = 4 * low + (high - low) * quarters;  // four times the exact level
  return (scaled + 1) / 4;
}

// 24 hues at one intensity (high) and saturation (low is the weakest channel), starting at blue
// and turning through magenta, red, yellow, green and cyan in steps of a quarter of a side.
void AddHueRing(Palette& p, int& next, int low, int high) {
  int channel[3] = {low, low, high};  // red, green, blue
  // Each side of the ring moves one channel: raise red, lower blue, raise green, lower red,
  // raise blue, lower green.
  const int movingChannel[6] = {0, 2, 1, 0, 2, 1};
  const bool rising[6] = {true, false, true, false, true, false};
  for (int side = 0; side < 6; ++side) {
    for (int quarter = 0; quarter < 4; ++quarter) {
      int& moving = channel[movingChannel[side]];
      moving = rising[side] ? Between(low, high, quarter) : Between(low, high, 4 - quarter);
      p[next++] = FromSixBits(channel[0], channel[1], channel[2]);
    }
    channel[movingChannel[side]] = rising[side] ? high : low;
  }
}

Palette MakeDefaultPalette() {
  Palette p{};
  const Rgb classic[16] = {{0, 0, 0},     {0, 0, 168},     {0, 168, 0},    {0, 168, 168},
                           {168, 0, 0},   {168, 0, 168},   {168, 84, 0},   {168, 168, 168},
                           {84, 84, 84},  {132, 132, 252}, {84, 252, 84},  {84, 252, 252},
                           {252, 84, 84}, {252, 84, 252},  {252, 252, 84}, {252, 252, 252}};
  for (int i = 0; i < 16; ++i) p[i] = classic[i];

  const int greyRamp[16] = {0, 5, 8, 11, 14, 17, 20, 24, 28, 32, 36, 40, 45, 50, 56, 63};
  for (int i = 0; i < 16; ++i) p[16 + i] = FromSixBits(greyRamp[i], greyRamp[i], greyRamp[i]);

  // Three intensities, each at full, medium and light saturation (the weakest channel's level).
  const int intensity[3] = {63, 28, 16};
  const int weakest[3][3] = {{0, 31, 45}, {0, 14, 20}, {0, 8, 11}};
  int next = 32;
  for (int i = 0; i < 3; ++i)
    for (int s = 0; s < 3; ++s) AddHueRing(p, next, weakest[i][s], intensity[i]);
  // Entries 248 to 255 stay black.
  return p;
}

}  // namespace

const Palette& DefaultPalette() {
  static const Palette palette = MakeDefaultPalette();
  return palette;
}

std::uint8_t NearestPaletteIndex(const Palette& palette, NamedColour colour) {
  int best = 0;
  long bestDistance = -1;
  for (int i = 0; i < 256; ++i) {
    const long dr = long(palette[i].red) - colour.red;
    const long dg = long(palette[i].green) - colour.green;
    const long db = long(palette[i].blue) - colour.blue;
    const long distance = dr * dr + dg * dg + db * db;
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
