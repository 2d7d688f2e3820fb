#include "graphics/web/web_window.h"

#include <emscripten.h>

#include <string>

#include "graphics/web/browser_keys.h"

namespace graphics {

// The page's side of the window (web/site.js). The two waits return to the browser and come back
// through Asyncify; only the functions on the way to them are instrumented
// (web/asyncify_only.json).
EM_JS(void, tg_window_opened, (const char* caption),
      { Module.tgWindow.opened(UTF8ToString(caption)); });
EM_JS(void, tg_window_closed, (), { Module.tgWindow.closed(); });
EM_ASYNC_JS(void, tg_give_turn, (bool pictureChanged),
            { await Module.tgWindow.giveTurn(pictureChanged); });
EM_ASYNC_JS(void, tg_wait_for_key, (bool pictureChanged),
            { await Module.tgWindow.waitForKey(pictureChanged); });

OpenStatus WebWindow::OpenGraphWindow(std::int16_t& driver, std::int16_t& mode,
                                      std::string_view caption) {
  if (std::string reason = CheckModeCodes(driver, mode); !reason.empty()) return {false, reason};
  translator_ = KeyTranslator{};
  frames_ = 0;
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
  SurfacePlatform::SetShownPage(page);
  ++frames_;
  YieldIfSliceOver();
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
  return !codes.empty();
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
