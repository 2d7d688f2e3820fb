/*
 * Finds windows by caption, reads their pixels and runs commands for the window tests. The X
 * functions use a connection the caller owns and free what Xlib allocates for them. They report a
 * failure as 0 or nothing, which needs an X error handler that returns, since Xlib's default one
 * ends the process.
 */
#include "graphics/testing/x_window.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <thread>

namespace graphics::testing {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

std::string WindowName(Display* display, Window window) {
  const Atom netName = XInternAtom(display, "_NET_WM_NAME", False);
  const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
  Atom type = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  std::string name;
  // The length counts 32-bit units, so up to 4096 bytes of the caption are read. An absent or
  // empty property leads on to the older WM_NAME below.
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

// Number of zero bits below the mask's lowest set bit: 0xFF0000 gives 16. The test for zero keeps
// an empty mask from looping forever.
int Shift(unsigned long mask) {
  int shift = 0;
  while (mask && !(mask & 1)) {
    mask >>= 1;
    ++shift;
  }
  return shift;
}

}  // namespace

Window FindMappedWindow(Display* display, const std::string& caption) {
  Window root = DefaultRootWindow(display), parent = 0, *children = nullptr;
  unsigned int count = 0;
  if (!XQueryTree(display, root, &root, &parent, &children, &count)) return 0;
  Window found = 0;
  for (unsigned int i = 0; i < count && !found; ++i) {
    XWindowAttributes attributes;
    // The caption alone is not enough: a window exists before it is mapped, and its pixels cannot
    // be read until it is viewable.
    if (WindowName(display, children[i]) == caption &&
        XGetWindowAttributes(display, children[i], &attributes) &&
        attributes.map_state == IsViewable) {
      found = children[i];
    }
  }
  if (children) XFree(children);
  return found;
}

std::optional<std::vector<Rgb>> ReadWindowRows(Display* display, Window window, int y, int count,
                                               int width) {
  const int kWidth = width;
  XImage* image =
      XGetImage(display, window, 0, y, unsigned(kWidth), unsigned(count), AllPlanes, ZPixmap);
  if (!image) return std::nullopt;
  const int redShift = Shift(image->red_mask), greenShift = Shift(image->green_mask),
            blueShift = Shift(image->blue_mask);
  std::vector<Rgb> pixels(std::size_t(kWidth) * count);
  // 32-bit pixels are read straight from the image's rows: XGetPixel per pixel takes most of a
  // second for a window scaled three times.
  const bool direct = image->bits_per_pixel == 32 && image->byte_order == LSBFirst;
  for (int row = 0; row < count; ++row) {
    // Steps by bytes_per_line, since a row may be padded beyond its pixels.
    const auto* line = reinterpret_cast<const std::uint32_t*>(
        image->data + std::ptrdiff_t(row) * image->bytes_per_line);
    for (int x = 0; x < kWidth; ++x) {
      const unsigned long pixel = direct ? line[x] : XGetPixel(image, x, row);
      // With masks 0xFF0000, 0xFF00 and 0xFF the pixel 0x123456 becomes 0x12, 0x34, 0x56.
      pixels[std::size_t(row) * kWidth + x] = {
          std::uint8_t((pixel & image->red_mask) >> redShift),
          std::uint8_t((pixel & image->green_mask) >> greenShift),
          std::uint8_t((pixel & image->blue_mask) >> blueShift)};
    }
  }
  XDestroyImage(image);
  return pixels;
}

bool RunCommand(const std::vector<std::string>& words, std::chrono::milliseconds timeout) {
  std::vector<char*> argv;
  for (const std::string& word : words) argv.push_back(const_cast<char*>(word.c_str()));
  argv.push_back(nullptr);
  const pid_t pid = fork();
  if (pid < 0) return false;
  if (pid == 0) {
    // Searches PATH, so a bare name such as "xdotool" will do. If it cannot be run, the status 127
    // makes the result false.
    execvp(argv[0], argv.data());
    _exit(127);
  }
  const auto deadline = Clock::now() + timeout;
  int status = 0;
  // Polls instead of blocking, so that the deadline can be noticed.
  while (waitpid(pid, &status, WNOHANG) == 0) {
    if (Clock::now() > deadline) {
      kill(pid, SIGKILL);
      // Reaps the killed child, which would otherwise stay a zombie.
      waitpid(pid, &status, 0);
      return false;
    }
    std::this_thread::sleep_for(2ms);
  }
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace graphics::testing
