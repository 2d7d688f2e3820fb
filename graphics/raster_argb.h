#pragma once

#include <cstdint>

#include "graphics/page.h"
#include "graphics/palette.h"

namespace graphics::raster_detail {

// ConvertToArgb as it runs on a processor without AVX2: the same pixels, 16-byte stores at most.
void ConvertToArgbPortable(const Page& page, const Palette& palette, std::uint32_t* out,
                           int pitchInPixels);

}  // namespace graphics::raster_detail
