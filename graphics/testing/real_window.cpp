/*
 * Launches a program, waits until its window shows a settled picture, then sends it input through
 * xdotool and reads its pixels back over an X connection held by the test. The three start
 * functions go through Launch, which fills an Impl with the child's pid, the connection and the
 * window id; the later methods work on that Impl. Running collects the exit status once and keeps
 * it, since a reaped pid cannot be waited for again. After Disconnect the methods that use the
 * connection must not be called, while WaitForExit needs just the pid.
 */
#include "graphics/testing/real_window.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <vector>

#include "graphics/testing/x_window.h"

namespace graphics::testing {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr int kWidth = 800;
constexpr int kHeight = 600;

// Keeps a test from dying when the X server closes the connection under it.
int IgnoreXErrors(Display*, XErrorEvent*) { return 0; }

// An X server without -noreset starts over when its last client leaves and refuses connections
// meanwhile, so a test that follows another retries for a moment.
Display* OpenDisplay(std::string name = "", std::chrono::milliseconds patience = 2s) {
  if (name.empty()) {
    const char* variable = std::getenv("DISPLAY");
    name = variable ? variable : "";
  }
  if (name.empty()) return nullptr;
  const auto deadline = Clock::now() + patience;
  for (;;) {
    // The deadline is checked after an attempt, so at least one is made however short the
    // patience.
    if (Display* display = XOpenDisplay(name.c_str())) return display;
    if (Clock::now() > deadline) return nullptr;
    std::this_thread::sleep_for(20ms);
  }
}

}  // namespace

bool DisplayAvailable() {
  Display* display = OpenDisplay();
  if (!display) return false;
  XCloseDisplay(display);
  return true;
}

// Owns the child and the connection, so an early return from Launch releases whatever was set up
// by then; a pid of -1 and a null display mark parts not yet there.
struct RealWindowSession::Impl {
  pid_t pid = -1;
  std::optional<int> exitStatus;
  Display* display = nullptr;
  Window window = 0;
  int width = kWidth;
  int height = kHeight;

  ~Impl() {
    // With a status collected the pid has been reaped and may belong to another process, so no
    // signal is sent then. The wait after SIGKILL leaves no zombie behind.
    if (pid > 0 && !exitStatus) {
      kill(pid, SIGKILL);
      waitpid(pid, nullptr, 0);
    }
    if (display) XCloseDisplay(display);
  }

  bool Running() {
    if (exitStatus) return false;
    int status = 0;
    if (waitpid(pid, &status, WNOHANG) != pid) return true;
    // A death by signal is folded into the same number as an exit, as shells do: exit(1) gives 1,
    // SIGKILL (9) gives 137.
    exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return false;
  }

  // xdotool sends through the XTEST extension to the window that has the focus; there is no
  // window manager to give it, so the session does before each key.
  void Focus() {
    XSetInputFocus(display, window, RevertToParent, CurrentTime);
    // Waits until the server has handled the request; xdotool uses a connection of its own, and
    // its key could otherwise arrive before the focus does.
    XSync(display, False);
  }

  void Xdotool(std::vector<std::string> words, std::chrono::milliseconds timeout = 5s) {
    words.insert(words.begin(), "xdotool");
    RunCommand(words, timeout);
  }

  std::optional<RgbImage> TryCapture() {
    // The size is the one the session was started with, not asked of the window. XGetImage fails
    // for a rectangle reaching past the window, so a smaller window gives nothing here.
    std::optional<std::vector<Rgb>> pixels = ReadWindowRows(display, window, 0, height, width);
    if (!pixels) return std::nullopt;
    return RgbImage{width, height, std::move(*pixels)};
  }
};

RealWindowSession::RealWindowSession(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
RealWindowSession::~RealWindowSession() = default;

std::unique_ptr<RealWindowSession> RealWindowSession::Start(const std::string& executable,
                                                            const std::string& caption,
                                                            std::chrono::milliseconds timeout) {
  return Launch("", -1, executable, {}, caption, timeout, kWidth, kHeight);
}

std::unique_ptr<RealWindowSession> RealWindowSession::StartOn(const std::string& display,
                                                              int errorsFd,
                                                              const std::string& executable,
                                                              const std::string& caption) {
  return Launch(display, errorsFd, executable, {}, caption, 15s, kWidth, kHeight);
}

std::unique_ptr<RealWindowSession> RealWindowSession::StartSized(
    const std::string& display, const std::string& executable,
    const std::vector<std::string>& arguments, const std::string& caption, int width, int height) {
  return Launch(display, -1, executable, arguments, caption, 15s, width, height);
}

std::unique_ptr<RealWindowSession> RealWindowSession::Launch(
    const std::string& display, int errorsFd, const std::string& executable,
    const std::vector<std::string>& arguments, const std::string& caption,
    std::chrono::milliseconds timeout, int width, int height) {
  // Holds for the whole process. Under Xlib's default handler a window vanishing between lookup
  // and capture would end the test; with this one the capture fails and the loop below looks the
  // window up again.
  XSetErrorHandler(IgnoreXErrors);
  auto impl = std::make_unique<Impl>();
  impl->width = width;
  impl->height = height;
  std::vector<char*> argv{const_cast<char*>(executable.c_str())};
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  // Opened before the fork, so that without a display no program is started.
  impl->display = OpenDisplay(display);
  if (!impl->display) return nullptr;
  impl->pid = fork();
  if (impl->pid < 0) return nullptr;
  if (impl->pid == 0) {
    // Changes the child's environment alone. With an empty display the child inherits DISPLAY, the
    // variable OpenDisplay read too, so both reach the same server.
    if (!display.empty()) setenv("DISPLAY", display.c_str(), 1);
    if (errorsFd >= 0) dup2(errorsFd, 2);
    execv(executable.c_str(), argv.data());
    // Reached when execv failed. _exit skips the exit handlers and the unflushed output that the
    // fork copied from the test.
    _exit(127);
  }
  // Mapped is not yet drawn: the first picture is there once captures stop changing, and a
  // window that stays all black is taken as drawn after a second of that.
  const auto deadline = Clock::now() + timeout;
  std::optional<RgbImage> previous;
  auto stableSince = Clock::now();
  while (Clock::now() < deadline && impl->Running()) {
    if (!impl->window) impl->window = FindMappedWindow(impl->display, caption);
    std::optional<RgbImage> picture;
    if (impl->window) picture = impl->TryCapture();
    // SDL may replace its first window by another one when the renderer needs a different
    // visual: a window that cannot be captured is looked up again.
    if (!picture) impl->window = 0;
    // A changed or missing picture restarts the clock. One first seen at 0 ms and unchanged at
    // about 50 and 100 ms is accepted at the third capture, unless it is black.
    if (!picture || !previous || picture->pixels != previous->pixels) stableSince = Clock::now();
    if (picture && previous && picture->pixels == previous->pixels) {
      const bool blank = std::all_of(picture->pixels.begin(), picture->pixels.end(), [](Rgb pixel) {
        return pixel == Rgb{0, 0, 0};
      });
      if (Clock::now() - stableSince >= (blank ? 1000ms : 100ms)) {
        impl->Focus();
        return std::unique_ptr<RealWindowSession>(new RealWindowSession(std::move(impl)));
      }
    }
    previous = std::move(picture);
    std::this_thread::sleep_for(50ms);
  }
  // Tested first, because the window may be known from an earlier round although the program has
  // ended since.
  if (impl->exitStatus) {
    std::fprintf(stderr, "%s ended with status %d before its window appeared\n", executable.c_str(),
                 *impl->exitStatus);
  } else if (!impl->window) {
    std::fprintf(stderr, "no mapped window \"%s\" appeared within the timeout\n", caption.c_str());
  } else {
    std::fprintf(stderr, "the window \"%s\" %s within the timeout\n", caption.c_str(),
                 previous ? "never showed a settled picture" : "could not be captured");
  }
  return nullptr;  // the Impl's destructor kills the program
}

void RealWindowSession::MovePointer(int x, int y) {
  // With --window the position counts from the window's corner, so its place on the screen does
  // not matter.
  impl_->Xdotool({"mousemove", "--window", std::to_string(impl_->window), std::to_string(x),
                  std::to_string(y)});
}

void RealWindowSession::PressButton(int button) {
  // The button acts where the pointer is, so MovePointer comes first.
  impl_->Xdotool({"mousedown", std::to_string(button)});
}

void RealWindowSession::ReleaseButton(int button) {
  impl_->Xdotool({"mouseup", std::to_string(button)});
}

void RealWindowSession::Click(int button) { impl_->Xdotool({"click", std::to_string(button)}); }

void RealWindowSession::PressKey(const std::string& keyName) {
  impl_->Focus();
  impl_->Xdotool({"key", keyName});
}

void RealWindowSession::Type(const std::string& text) {
  impl_->Focus();
  // The "--" lets a text beginning with a dash be typed instead of read as an option. A long text
  // needs more than the usual five seconds.
  impl_->Xdotool({"type", "--delay", "0", "--", text}, 60s);
}

void RealWindowSession::KeyDown(const std::string& keyName) {
  impl_->Focus();
  impl_->Xdotool({"keydown", keyName});
}

void RealWindowSession::KeyUp(const std::string& keyName) {
  impl_->Focus();
  impl_->Xdotool({"keyup", keyName});
}

void RealWindowSession::RequestClose() {
  Display* display = impl_->display;
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = impl_->window;
  event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = long(XInternAtom(display, "WM_DELETE_WINDOW", False));
  event.xclient.data.l[1] = CurrentTime;
  // With no event mask the server hands the message to the client that created the window. Closing
  // is then up to the program, so WaitForExit tells whether it obeyed.
  XSendEvent(display, impl_->window, False, NoEventMask, &event);
  XSync(display, False);
}

RgbImage RealWindowSession::Capture() {
  if (std::optional<RgbImage> picture = impl_->TryCapture()) return *picture;
  return RgbImage{};
}

bool RealWindowSession::WaitForPixel(int x, int y, Rgb colour, std::chrono::milliseconds timeout) {
  const auto deadline = Clock::now() + timeout;
  do {
    const RgbImage picture = Capture();
    // Rows lie one after another: at width 800 the pixel (3, 2) has index 1603. An empty picture
    // means the window could not be read, and the polling goes on.
    if (!picture.pixels.empty() && picture.pixels[std::size_t(y) * picture.width + x] == colour) {
      return true;
    }
    std::this_thread::sleep_for(10ms);
  } while (Clock::now() < deadline);
  return false;
}

void RealWindowSession::Disconnect() {
  if (impl_->display) XCloseDisplay(impl_->display);
  // Keeps the destructor from closing the connection a second time.
  impl_->display = nullptr;
}

std::optional<int> RealWindowSession::WaitForExit(std::chrono::milliseconds timeout) {
  const auto deadline = Clock::now() + timeout;
  while (impl_->Running()) {
    if (Clock::now() > deadline) return std::nullopt;
    std::this_thread::sleep_for(5ms);
  }
  return impl_->exitStatus;
}

}  // namespace graphics::testing
