#pragma once

#include <cstdint>
#include <span>
#include <vector>

// The compression of a GIF image: palette indices as LZW codes, the way every GIF reader expects.
namespace graphics {

// Appends the image data of a GIF frame: the LZW minimum code size (just enough bits for the
// largest index, at least 2), the codes packed low bit first in sub-blocks of at most 255 bytes,
// and the empty sub-block that ends them. The table starts again whenever it holds 4096 codes.
void AppendGifImageData(std::span<const std::uint8_t> indices, std::vector<std::uint8_t>& out);

}  // namespace graphics
