#include "graphics/web/web_window.h"

#include <emscripten.h>

#include <algorithm>
#include <string>

#include "graphics/web/browser_keys.h"
#include "graphics/web/glyph_arrival.h"

namespace graphics {

// The page's side of the window (web/site.js). The waits return to the browser and come back
// through Asyncify; only the functions on the way to them are instrumented
// (web/asyncify_only.json).
EM_JS(void, tg_window_opened, (const char* caption),
      { Module.tgWindow.opened(UTF8ToString(caption)); });
EM_JS(void, tg_window_closed, (), { Module.tgWindow.closed(); });
EM_ASYNC_JS(void, tg_give_turn, (bool pictureChanged),
            { await Module.tgWindow.giveTurn(pictureChanged); });
EM_ASYNC_JS(void, tg_wait_for_key, (bool pictureChanged),
            { await Module.tgWindow.waitForKey(pictureChanged); });
EM_ASYNC_JS(void, tg_wait_for_input, (bool pictureChanged, double milliseconds),
            { await Module.tgWindow.waitForInput(pictureChanged, milliseconds); });
// Text is drawn deep inside a program's frame, where no turn can be given (those functions are
// not instrumented): the whole glyph table is then fetched at once.
EM_JS(void, tg_fetch_glyphs_now, (), { Module.tgWindow.fetchGlyphsNow(); });

OpenStatus WebWindow::OpenGraphWindow(std::int16_t& driver, std::int16_t& mode,
                                      std::string_view caption) {
  if (std::string reason = CheckModeCodes(driver, mode); !reason.empty()) return {false, reason};
  translator_ = KeyTranslator{};
  frames_ = 0;
  pacing_ = IdlePacing{};
  ResetForOpen();
  const std::string text(caption);
  tg_window_opened(text.c_str());
  sliceStart_ = emscripten_get_now();
  return {true, ""};
}

void WebWindow::CloseGraphWindow() {
  if (!IsOpen()) return;
  MarkClosed();
  tg_window_closed();
}

void WebWindow::SetShownPage(std::int16_t page) {
  const bool paintPending = pictureChanged_;
  SurfacePlatform::SetShownPage(page);
  ++frames_;
  // As in the desktop window: input since the last frame, or a key taken since, is news.
  const std::size_t keys = Keys().Size();
  const bool settled = pacing_.Settled(inputs_ != inputsSeen_ || keys != keysSeen_);
  const bool quiet = IsOpen() && settled && ShownPictureRepeats();
  inputsSeen_ = inputs_;
  keysSeen_ = keys;
  const std::chrono::microseconds wait = pacing_.Next(quiet);
  if (wait.count() == 0) {
    YieldIfSliceOver();
    return;
  }
  // The canvas already shows this picture, or will with the paint that is due.
  pictureChanged_ = paintPending;
  tg_wait_for_input(pictureChanged_, double(wait.count()) / 1000);
  sliceStart_ = emscripten_get_now();
}

void WebWindow::DrawTextAt(std::int16_t x, std::int16_t y, std::string_view text) {
  // The module brings the ASCII glyphs; any other character waits for the whole table.
  const bool ascii = std::all_of(text.begin(), text.end(), [](char c) { return (c & 0x80) == 0; });
  if (!ascii && !AllGlyphsPresent()) tg_fetch_glyphs_now();
  SurfacePlatform::DrawTextAt(x, y, text);
}

bool WebWindow::KeyWaiting() {
  YieldIfSliceOver();
  return SurfacePlatform::KeyWaiting();
}

std::uint8_t WebWindow::NextKey() {
  // The queue's own wait would block the only thread, which must deliver the key.
  while (IsOpen() && !Keys().Waiting()) {
    const bool changed = pictureChanged_;
    tg_wait_for_key(changed);
    sliceStart_ = emscripten_get_now();
  }
  return Keys().Waiting() ? SurfacePlatform::NextKey() : 0;
}

bool WebWindow::KeyDown(std::string_view key, std::string_view code, bool ctrl, bool alt) {
  if (!IsOpen()) return false;
  const std::vector<KeyCode> codes = KeyCodesOf(translator_, {key, code, ctrl, alt});
  for (KeyCode c : codes) Keys().Push(c);
  if (codes.empty()) return false;
  ++inputs_;
  return true;
}

const std::uint8_t* WebWindow::PictureIfChanged() {
  if (!pictureChanged_) return nullptr;
  pictureChanged_ = false;
  CopyShownArgb(rgba_.data(), kSurfaceWidth);
  // The canvas takes bytes R, G, B, A in memory order: swap red and blue of each 0xAARRGGBB.
  for (std::uint32_t& pixel : rgba_)
    pixel = (pixel & 0xFF00FF00u) | (pixel >> 16 & 0xFFu) | (pixel & 0xFFu) << 16;
  return reinterpret_cast<const std::uint8_t*>(rgba_.data());
}

void WebWindow::YieldIfSliceOver() {
  if (emscripten_get_now() - sliceStart_ >= kSliceMilliseconds) Yield();
}

void WebWindow::Yield() {
  tg_give_turn(pictureChanged_);
  sliceStart_ = emscripten_get_now();
}

}  // namespace graphics
