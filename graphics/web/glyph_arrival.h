#pragma once

#include <cstddef>

namespace graphics {

// The site's module brings the glyphs of the ASCII characters, all that the programs' own texts
// draw; the page fetches the whole table once the first picture is up and hands it over here.
// A module built with the whole table has every glyph from the start.
bool AllGlyphsPresent();
// The whole table in glyph_bake's layout, kept where it is for good; a table that cannot be read
// is left unused.
void TakeWholeGlyphTable(const unsigned char* table, std::size_t size);

}  // namespace graphics
