#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace desktop {

inline constexpr int kWindowIconSize = 64;

// The program's icon for its window: kWindowIconSize squared 0xAARRGGBB pixels, row by row, the
// same picture as the installed 64-pixel icon. Empty for a program without an icon.
std::span<const std::uint32_t> WindowIcon(std::string_view program);

}  // namespace desktop
