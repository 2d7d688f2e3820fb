#pragma once

#include <X11/Xlib.h>
#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

#include "graphics/core/palette.h"

namespace window_figures {

// The tool's own connection to the X server named by DISPLAY, for finding a program's window and
// reading its pixels back.
class XDisplay {
 public:
  // Nothing when DISPLAY names no server that accepts a connection.
  static std::optional<XDisplay> Open();
  XDisplay(XDisplay&& other) noexcept : display_(other.display_) { other.display_ = nullptr; }
  XDisplay& operator=(XDisplay&&) = delete;
  ~XDisplay();

  // The server's process, from the credentials of the local socket; 0 when unknown.
  pid_t ServerPid() const;
  // Puts the pointer on the root window, e.g. away from where windows will appear.
  void WarpPointer(int x, int y);
  // A mapped top-level window with exactly this caption; 0 when there is none.
  Window FindMappedWindow(const std::string& caption);
  // Rows y to y + count - 1 of the window, left to right; nothing when the window cannot be read
  // (not mapped yet, or replaced).
  std::optional<std::vector<graphics::Rgb>> ReadRows(Window window, int y, int count);
  void Focus(Window window);
  // The left button pressed at the window's pixel (x, y), and released, as a person's through the
  // server's input (XTest); each sent to the server before it returns.
  void PressLeftButton(Window window, int x, int y);
  void ReleaseLeftButton();

 private:
  explicit XDisplay(Display* display) : display_(display) {}
  Display* display_;
};

}  // namespace window_figures
