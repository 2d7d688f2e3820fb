#include "graphics/sdl/lost_display.h"

#include <X11/Xlib.h>
#include <X11/Xproto.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>

namespace graphics {
namespace {

// Written while no window is open, read only while one is.
char windowCaption[256] = "";

// Xlib calls this from whichever of its calls found the connection broken, and ends the process
// itself if it returns. Its own handler calls exit(), which runs static destructors while the
// program's thread still draws; this one writes its line and ends the process without them.
int EndProcess(Display* display) {
  // errno says little here: a server that went away leaves EAGAIN, EPIPE or an older error.
  char line[512];
  const int length = std::snprintf(
      line, sizeof line, "the graphics window \"%s\" lost its display %s: the connection broke\n",
      windowCaption, display ? DisplayString(display) : "");
  if (length > 0) {
    [[maybe_unused]] const ssize_t written =
        write(STDERR_FILENO, line, std::min<std::size_t>(std::size_t(length), sizeof line - 1));
  }
  // The system call itself: a sanitizer's own _exit first looks over every thread, which under
  // load takes seconds.
  syscall(SYS_exit_group, 1);
  return 0;
}

XErrorHandler previousErrorHandler = nullptr;

// The program's thread wakes the window's thread through SDL with a message to the window. The
// last wake-up before a close can reach the server after the window is gone; that error says
// nothing about the program, yet the default handler would end the process with status 1.
int IgnoreWakeUpForGoneWindow(Display* display, XErrorEvent* error) {
  if (error->error_code == BadWindow && error->request_code == X_SendEvent) return 0;
  return previousErrorHandler ? previousErrorHandler(display, error) : 0;
}

}  // namespace

void IgnoreWakeUpsForGoneWindows() {
  const XErrorHandler previous = XSetErrorHandler(IgnoreWakeUpForGoneWindow);
  if (previous != IgnoreWakeUpForGoneWindow) previousErrorHandler = previous;
}

void EndProcessWhenDisplayLost(std::string_view caption) {
  std::snprintf(windowCaption, sizeof windowCaption, "%.*s", int(caption.size()), caption.data());
  XSetIOErrorHandler(EndProcess);
}

}  // namespace graphics
