#pragma once

#include <span>

namespace graphics {

// The TrueType file of Liberation Sans, linked into the program so that text looks the same
// whatever fonts the machine has installed.
std::span<const unsigned char> EmbeddedFont();

}  // namespace graphics
