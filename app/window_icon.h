#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace app {

inline constexpr int kWindowIconSize = 64;

// The program's icon for its window: kWindowIconSize squared 0xAARRGGBB pixels, row by row, the
// same picture as the installed 64-pixel icon; empty for a program without an icon. Declared here,
// where the window is made, and defined by the icons' drawing in desktop/ (make_icons writes it),
// as the core declares its embedded font and the build supplies the bytes.
std::span<const std::uint32_t> WindowIcon(std::string_view program);

}  // namespace app
