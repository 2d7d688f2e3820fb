/*
 * Holds one Xlib connection for finding, reading and driving another program's window. Open
 * creates it, and the pointer, button and focus methods finish with XSync, so the server has
 * processed their requests by the time they return.
 */
#include "bench/window/x_display.h"

#include <X11/extensions/XTest.h>
#include <sys/socket.h>

#include <cstdlib>

#include "graphics/testing/x_window.h"

namespace window_figures {
namespace {

// A window that vanishes between two requests must not end the tool.
int IgnoreXErrors(Display*, XErrorEvent*) { return 0; }

}  // namespace

std::optional<XDisplay> XDisplay::Open() {
  const char* name = std::getenv("DISPLAY");
  if (!name || !*name) return std::nullopt;
  Display* display = XOpenDisplay(name);
  if (!display) return std::nullopt;
  // Xlib keeps one handler for the whole process, so this covers its other connections as well.
  XSetErrorHandler(IgnoreXErrors);
  return XDisplay(display);
}

XDisplay::~XDisplay() {
  // Null once moved from, which leaves the closing to the new owner.
  if (display_) XCloseDisplay(display_);
}

pid_t XDisplay::ServerPid() const {
  ucred credentials{};
  socklen_t size = sizeof credentials;
  if (getsockopt(ConnectionNumber(display_), SOL_SOCKET, SO_PEERCRED, &credentials, &size) != 0) {
    return 0;
  }
  return credentials.pid;
}

void XDisplay::WarpPointer(int x, int y) {
  XWarpPointer(display_, None, DefaultRootWindow(display_), 0, 0, 0, 0, x, y);
  XSync(display_, False);
}

Window XDisplay::FindMappedWindow(const std::string& caption) {
  return graphics::testing::FindMappedWindow(display_, caption);
}

std::optional<std::vector<graphics::Rgb>> XDisplay::ReadRows(Window window, int y, int count) {
  return graphics::testing::ReadWindowRows(display_, window, y, count);
}

void XDisplay::PressLeftButton(Window window, int x, int y) {
  int rootX = 0, rootY = 0;
  Window child = 0;
  // A faked button press lands wherever the pointer is, so the window's pixel is translated to
  // root coordinates and the pointer moved there first.
  XTranslateCoordinates(display_, window, DefaultRootWindow(display_), x, y, &rootX, &rootY, &child);
  XTestFakeMotionEvent(display_, -1, rootX, rootY, CurrentTime);
  XTestFakeButtonEvent(display_, 1, True, CurrentTime);
  XSync(display_, False);
}

void XDisplay::ReleaseLeftButton() {
  XTestFakeButtonEvent(display_, 1, False, CurrentTime);
  XSync(display_, False);
}

void XDisplay::Focus(Window window) {
  XSetInputFocus(display_, window, RevertToParent, CurrentTime);
  XSync(display_, False);
}

}  // namespace window_figures
