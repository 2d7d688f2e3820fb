#include "graphics/text.h"

// Placeholder bodies; the FreeType renderer replaces them.
namespace graphics {
struct TextRenderer::Impl {};
TextRenderer::TextRenderer() = default;
TextRenderer::~TextRenderer() = default;
void TextRenderer::Draw(Page&, const ClipRect&, std::uint8_t, const TextStyle&, int, int,
                        std::string_view) {}
int TextRenderer::Width(const TextStyle&, std::string_view) { return 0; }
}  // namespace graphics
