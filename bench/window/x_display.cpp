#include "bench/window/x_display.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <sys/socket.h>

#include <cstdlib>

namespace window_figures {
namespace {

// A window that vanishes between two requests must not end the tool.
int IgnoreXErrors(Display*, XErrorEvent*) { return 0; }

std::string WindowName(Display* display, Window window) {
  const Atom netName = XInternAtom(display, "_NET_WM_NAME", False);
  const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
  Atom type = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  std::string name;
  if (XGetWindowProperty(display, window, netName, 0, 1024, False, utf8, &type, &format, &count,
                         &after, &data) == Success &&
      data) {
    name.assign(reinterpret_cast<char*>(data), count);
    XFree(data);
    if (!name.empty()) return name;
  }
  char* plain = nullptr;
  if (XFetchName(display, window, &plain) && plain) {
    name = plain;
    XFree(plain);
  }
  return name;
}

int ShiftOf(unsigned long mask) {
  int shift = 0;
  while (mask && !(mask & 1)) {
    mask >>= 1;
    ++shift;
  }
  return shift;
}

}  // namespace

std::optional<XDisplay> XDisplay::Open() {
  const char* name = std::getenv("DISPLAY");
  if (!name || !*name) return std::nullopt;
  Display* display = XOpenDisplay(name);
  if (!display) return std::nullopt;
  XSetErrorHandler(IgnoreXErrors);
  return XDisplay(display);
}

XDisplay::~XDisplay() {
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

// Without a window manager the programs' windows are children of the root.
Window XDisplay::FindMappedWindow(const std::string& caption) {
  Window root = DefaultRootWindow(display_), parent = 0, *children = nullptr;
  unsigned int count = 0;
  if (!XQueryTree(display_, root, &root, &parent, &children, &count)) return 0;
  Window found = 0;
  for (unsigned int i = 0; i < count && !found; ++i) {
    XWindowAttributes attributes;
    if (XGetWindowAttributes(display_, children[i], &attributes) &&
        attributes.map_state == IsViewable && WindowName(display_, children[i]) == caption) {
      found = children[i];
    }
  }
  if (children) XFree(children);
  return found;
}

std::optional<std::vector<graphics::Rgb>> XDisplay::ReadRows(Window window, int y, int count) {
  constexpr int kWidth = 800;
  XImage* image = XGetImage(display_, window, 0, y, kWidth, unsigned(count), AllPlanes, ZPixmap);
  if (!image) return std::nullopt;
  const int red = ShiftOf(image->red_mask), green = ShiftOf(image->green_mask),
            blue = ShiftOf(image->blue_mask);
  std::vector<graphics::Rgb> pixels;
  pixels.reserve(std::size_t(kWidth) * count);
  for (int row = 0; row < count; ++row) {
    for (int x = 0; x < kWidth; ++x) {
      const unsigned long pixel = XGetPixel(image, x, row);
      pixels.push_back({std::uint8_t((pixel & image->red_mask) >> red),
                        std::uint8_t((pixel & image->green_mask) >> green),
                        std::uint8_t((pixel & image->blue_mask) >> blue)});
    }
  }
  XDestroyImage(image);
  return pixels;
}

void XDisplay::Focus(Window window) {
  XSetInputFocus(display_, window, RevertToParent, CurrentTime);
  XSync(display_, False);
}

}  // namespace window_figures
