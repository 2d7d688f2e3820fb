// The functions the page's script calls: input in, pictures out. Names without C++ mangling, kept
// by the linker for the script (EMSCRIPTEN_KEEPALIVE). The script calls them while the program
// waits for its turn, so they take no strings on the stack (Emscripten's ccall would defer
// freeing them to the end of the program's wait): a key's names come in a buffer of their own.
#include <emscripten.h>

#include <cstring>

#include "graphics/web/glyph_arrival.h"
#include "graphics/web/web_window.h"

namespace graphics {

WebWindow& TheWebWindow() {
  static WebWindow window;
  return window;
}

}  // namespace graphics

namespace {

// The `key` and `code` of a keydown as NUL-terminated UTF-8, written by the script.
struct KeyNames {
  char key[64];
  char code[64];
};
KeyNames keyNames;

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE KeyNames* tg_key_names() { return &keyNames; }

// Whether the key gave the program codes, so that the page keeps the browser's use of it away.
EMSCRIPTEN_KEEPALIVE int tg_key_down(int ctrl, int alt) {
  const std::string_view key(keyNames.key, strnlen(keyNames.key, sizeof keyNames.key));
  const std::string_view code(keyNames.code, strnlen(keyNames.code, sizeof keyNames.code));
  return graphics::TheWebWindow().KeyDown(key, code, ctrl != 0, alt != 0) ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE void tg_pointer(int x, int y, int buttons) {
  graphics::TheWebWindow().PointerMoved(x, y, static_cast<std::uint16_t>(buttons));
}

EMSCRIPTEN_KEEPALIVE const std::uint8_t* tg_picture() {
  return graphics::TheWebWindow().PictureIfChanged();
}

EMSCRIPTEN_KEEPALIVE unsigned tg_frames() { return graphics::TheWebWindow().Frames(); }

// Room for the whole glyph table, which the script fills and hands over; kept for good.
EMSCRIPTEN_KEEPALIVE unsigned char* tg_glyph_room(unsigned size) { return new unsigned char[size]; }
EMSCRIPTEN_KEEPALIVE void tg_glyphs_arrived(const unsigned char* table, unsigned size) {
  graphics::TakeWholeGlyphTable(table, size);
}
}
