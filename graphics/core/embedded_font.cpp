/*
 * Exposes the font bytes between two linked-in symbols as a span, without copying them.
 */
#include "graphics/core/embedded_font.h"

extern "C" const unsigned char tg_embedded_font_begin[];
extern "C" const unsigned char tg_embedded_font_end[];

namespace graphics {

std::span<const unsigned char> EmbeddedFont() {
  return {tg_embedded_font_begin, tg_embedded_font_end};
}

}  // namespace graphics
