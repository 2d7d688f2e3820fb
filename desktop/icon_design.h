#pragma once

#include <cstdint>
#include <string_view>

#include "graphics/core/pixel_round.h"
#include "graphics/platform/platform.h"

namespace desktop {

// One program's icon. Each design is defined in its own <program>_icon.cpp and each program's
// icon generator links only its own, so that making one program's icon builds nothing of another
// program (funcplot's icon needs its plotter; lifegame's does not).
struct IconDesign {
  std::string_view program;
  // Draws the icon into the size x size square at the surface's top-left corner, in the
  // program's own colours on black, from the window's start state.
  void (*draw)(graphics::Platform& platform, int size);
};

// The design of the one program whose generator this is.
extern const IconDesign kIconDesign;

inline std::int16_t IconPixel(long double value) {
  return static_cast<std::int16_t>(graphics::PixelRound(value));
}

}  // namespace desktop
