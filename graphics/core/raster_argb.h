#pragma once

#include <cstdint>

#include "graphics/core/page.h"
#include "graphics/core/palette.h"

namespace graphics::raster_detail {

// The ways ConvertToArgb can run: the same pixels, stores of up to 16 or 32 bytes. 64-byte stores
// were measured too: no faster, since writing the 1.9 MB of a page is then what takes the time.
enum class ArgbPath { kPortable, kAvx2 };

// Whether this processor can take the path; ConvertToArgb takes the wider one when it can.
bool ArgbPathAvailable(ArgbPath path);

// ConvertToArgb along the given path, which must be available.
void ConvertToArgbWith(ArgbPath path, const Page& page, const Palette& palette, std::uint32_t* out,
                       int pitchInPixels);

}  // namespace graphics::raster_detail
