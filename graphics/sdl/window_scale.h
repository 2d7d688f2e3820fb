#pragma once

#include <cstdint>

namespace graphics {

// Width and height in pixels.
struct PixelSize {
  int width = 0;
  int height = 0;
};

// Where the surface's picture lies in the window: each surface pixel is a scale x scale block,
// the picture's top-left window pixel is (left, top).
struct PictureInWindow {
  int scale = 1;
  int left = 0;
  int top = 0;
};

// The largest whole factor N whose N-fold picture plus the window frame fits in the area; at
// least 1, even when not even N = 1 fits.
int FittingScale(PixelSize area, PixelSize frame);

// The picture at the scale, centred in a window of that size; an odd pixel left over goes to the
// right or bottom. A window smaller than the picture gets negative offsets.
PictureInWindow CentredPicture(PixelSize window, int scale);

// The surface pixel under a window pixel, along one axis: floor((window - origin) / scale). Past
// the picture's edges the same rule goes on, so the pixel just left of it is -1 and the one just
// right of it is the surface's width.
int SurfacePixel(int window, int origin, int scale);

// Writes the width x height ARGB picture enlarged scale times, each pixel an N x N block, at
// target, whose rows are pitch pixels apart; touches nothing outside the enlarged rectangle.
void EnlargePicture(const std::uint32_t* source, int width, int height, int scale,
                    std::uint32_t* target, int pitch);

}  // namespace graphics
