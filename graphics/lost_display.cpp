#include "graphics/lost_display.h"

#include <X11/Xlib.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace graphics {
namespace {

// Written while no window is open, read only while one is.
char windowCaption[256] = "";

// Xlib calls this from whichever of its calls found the connection broken, and ends the process
// itself if it returns. Its own handler calls exit(), which runs static destructors while the
// program's thread still draws; this one writes its line and ends without them.
int EndProcess(Display* display) {
  // A server that went away leaves one of these behind; anything else is worth naming.
  const int error = errno;
  const bool closed = error == 0 || error == EAGAIN || error == EPIPE || error == ECONNRESET;
  char line[512];
  const int length =
      std::snprintf(line, sizeof line, "the graphics window \"%s\" lost its display %s: %s\n",
                    windowCaption, display ? DisplayString(display) : "",
                    closed ? "the X server closed the connection" : std::strerror(error));
  if (length > 0) {
    [[maybe_unused]] const ssize_t written =
        write(STDERR_FILENO, line, std::min<std::size_t>(std::size_t(length), sizeof line - 1));
  }
  _exit(1);
}

}  // namespace

void EndProcessWhenDisplayLost(std::string_view caption) {
  std::snprintf(windowCaption, sizeof windowCaption, "%.*s", int(caption.size()), caption.data());
  XSetIOErrorHandler(EndProcess);
}

}  // namespace graphics
