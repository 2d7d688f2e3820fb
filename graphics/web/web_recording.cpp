// The page's Record button: the pictures the canvas shows, as an animated GIF encoded as they
// come, by the same encoder as the desktop's --gif, so that memory holds the GIF and two pages,
// never a list of pictures. The script takes the bytes after each call, out of the module's
// memory, which does not grow.
#include <emscripten.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "graphics/core/page.h"
#include "graphics/gif/gif_animation.h"
#include "graphics/web/web_window.h"

namespace {

struct Recording {
  graphics::GifAnimation gif{graphics::kSurfaceWidth, graphics::kSurfaceHeight,
                             graphics::DefaultPalette()};
  graphics::Page canvas;  // the indices of the picture the canvas shows
};
std::optional<Recording> recording;
std::vector<std::uint8_t> bytes;  // the bytes the script takes next

unsigned Take() {
  bytes = recording->gif.TakeBytes();
  return static_cast<unsigned>(bytes.size());
}

}  // namespace

extern "C" {

// A new recording; returns the count of its first bytes (header, colours, loop).
EMSCRIPTEN_KEEPALIVE unsigned tg_record_start() {
  recording.emplace();
  return Take();
}

// The canvas has just been given the shown page (tg_picture): its indices are the canvas's now.
EMSCRIPTEN_KEEPALIVE void tg_record_canvas() {
  if (!recording) return;
  graphics::WebWindow& window = graphics::TheWebWindow();
  recording->canvas = window.CopyOfPage(window.ShownPageNumber());
}

// The canvas's picture from `ms` after the recording's first picture on; returns the count of
// bytes to take.
EMSCRIPTEN_KEEPALIVE unsigned tg_record_frame(double ms) {
  if (!recording) return 0;
  recording->gif.Add(recording->canvas.pixels, static_cast<std::int64_t>(ms));
  return Take();
}

// The end of the recording, `ms` after its first picture; returns the count of its last bytes.
EMSCRIPTEN_KEEPALIVE unsigned tg_record_finish(double ms) {
  if (!recording) return 0;
  recording->gif.Finish(static_cast<std::int64_t>(ms));
  const unsigned count = Take();
  recording.reset();
  return count;
}

// Where the bytes that the last call counted are.
EMSCRIPTEN_KEEPALIVE const std::uint8_t* tg_record_bytes() { return bytes.data(); }
}
