#pragma once

#include <cstdint>
#include <span>

namespace app {

inline constexpr int kWindowIconSize = 64;

// The program's icon for its window: kWindowIconSize squared 0xAARRGGBB pixels, row by row, the
// same picture as the installed 64-pixel icon. Declared here, where the window is made, and
// defined by the program's own icon drawing in desktop/ (make_<program>_icon writes it), which each
// program links, as the core declares its embedded font and the build supplies the bytes.
std::span<const std::uint32_t> WindowIcon();

}  // namespace app
