#include "bench/window/program_sessions.h"

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <thread>

#include "graphics/testing/x_window.h"

namespace window_figures {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr int kWidth = 800;
constexpr int kHeight = 600;
constexpr auto kPatience = 10s;

double MillisecondsBetween(Clock::time_point from, Clock::time_point to) {
  return std::chrono::duration<double, std::milli>(to - from).count();
}

// One row per quarter of the picture, the one with the most lit pixels: a few cheap reads that
// tell a finished picture from a black or half-drawn one before the whole window is read.
std::vector<int> ProbeRows(const std::vector<graphics::Rgb>& picture) {
  std::vector<int> rows;
  for (int quarter = 0; quarter < 4; ++quarter) {
    int best = quarter * kHeight / 4;
    long bestLit = -1;
    for (int y = quarter * kHeight / 4; y < (quarter + 1) * kHeight / 4; ++y) {
      const auto row = picture.begin() + std::ptrdiff_t(y) * kWidth;
      const long lit = std::count_if(row, row + kWidth,
                                     [](graphics::Rgb pixel) { return pixel != graphics::Rgb{}; });
      if (lit > bestLit) {
        best = y;
        bestLit = lit;
      }
    }
    rows.push_back(best);
  }
  return rows;
}

class Child {
 public:
  explicit Child(const std::string& executable) {
    pid_ = fork();
    if (pid_ == 0) {
      execl(executable.c_str(), executable.c_str(), static_cast<char*>(nullptr));
      _exit(127);
    }
  }
  ~Child() {
    if (pid_ > 0 && !ended_) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
  }
  pid_t Pid() const { return pid_; }
  // True once the program has ended; its status and peak memory are then known.
  bool Ended() {
    if (ended_) return true;
    int status = 0;
    rusage usage{};
    if (wait4(pid_, &status, WNOHANG, &usage) != pid_) return false;
    ended_ = true;
    status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    peakKb_ = usage.ru_maxrss;
    return true;
  }
  int ExitStatus() const { return status_; }
  long PeakKb() const { return peakKb_; }

 private:
  pid_t pid_ = -1;
  bool ended_ = false;
  int status_ = 0;
  long peakKb_ = 0;
};

// Waits for the window to show exactly the expected picture; 0 when it never does.
Window AwaitFirstPicture(const ProgramUnderTest& program, XDisplay& display, Child& child,
                         Clock::time_point start, SessionFigures& figures) {
  const std::vector<int> probes = ProbeRows(program.firstPicture);
  const Nanoseconds serverStart = ProcessCpu(display.ServerPid());
  const auto deadline = start + kPatience;
  Window window = 0;
  while (Clock::now() < deadline && !child.Ended()) {
    if (!window) {
      window = display.FindMappedWindow(program.caption);
      if (window) figures.mappedMs = MillisecondsBetween(start, Clock::now());
    }
    bool probesMatch = window != 0;
    for (std::size_t i = 0; i < probes.size() && probesMatch; ++i) {
      const auto row = display.ReadRows(window, probes[i], 1);
      // SDL may replace its first window when the renderer needs another visual.
      if (!row) window = 0;
      const auto expected = program.firstPicture.begin() + std::ptrdiff_t(probes[i]) * kWidth;
      probesMatch = row && std::equal(row->begin(), row->end(), expected);
    }
    const auto seen = Clock::now();
    if (probesMatch && display.ReadRows(window, 0, kHeight) == program.firstPicture) {
      figures.firstPictureMs = MillisecondsBetween(start, seen);
      figures.programCpuMs =
          std::chrono::duration<double, std::milli>(ProcessCpu(child.Pid())).count();
      figures.serverCpuMs =
          std::chrono::duration<double, std::milli>(ProcessCpu(display.ServerPid()) - serverStart)
              .count();
      return window;
    }
    std::this_thread::sleep_for(1ms);
  }
  if (child.Ended()) {
    figures.error =
        "ended with status " + std::to_string(child.ExitStatus()) + " before its picture";
  } else {
    figures.error = window ? "never showed the expected first picture" : "no window appeared";
  }
  return 0;
}

void WatchIdle(pid_t pid, pid_t serverPid, std::chrono::milliseconds idle,
               SessionFigures& figures) {
  const std::vector<ThreadCpu> before = ThreadsCpu(pid);
  const Nanoseconds processBefore = ProcessCpu(pid), serverBefore = ProcessCpu(serverPid);
  const auto start = Clock::now();
  std::this_thread::sleep_for(idle);
  const std::vector<ThreadCpu> after = ThreadsCpu(pid);
  const Nanoseconds processUsed = ProcessCpu(pid) - processBefore;
  const Nanoseconds serverUsed = ProcessCpu(serverPid) - serverBefore;
  const double wall = std::chrono::duration<double>(Clock::now() - start).count();
  figures.idlePercent = 100 * std::chrono::duration<double>(processUsed).count() / wall;
  figures.idleServerPercent =
      serverPid ? 100 * std::chrono::duration<double>(serverUsed).count() / wall : 0;
  for (const ThreadCpu& thread : after) {
    Nanoseconds used = thread.cpu;
    for (const ThreadCpu& earlier : before) {
      if (earlier.tid == thread.tid) used -= earlier.cpu;
    }
    if (used > Nanoseconds::zero())
      figures.busyIdleThreads.push_back({thread.tid, thread.name, used});
  }
}

}  // namespace
// Presses the left button on each point after a pause long enough for the program to wait for
// input, and times it until the window's pixel there is no longer black.
void TimePresses(const ProgramUnderTest& program, XDisplay& display, Window window,
                 SessionFigures& figures) {
  for (const auto& [x, y] : program.pressedPoints) {
    std::this_thread::sleep_for(500ms);
    const auto pressed = Clock::now();
    display.PressLeftButton(window, x, y);
    while (Clock::now() - pressed < 1s) {
      const auto row = display.ReadRows(window, y, 1);
      if (row && (*row)[std::size_t(x)] != graphics::Rgb{}) {
        figures.pressToPictureMs.push_back(MillisecondsBetween(pressed, Clock::now()));
        break;
      }
      std::this_thread::sleep_for(100us);
    }
    display.ReleaseLeftButton();
  }
}

SessionFigures RunSession(const ProgramUnderTest& program, XDisplay& display,
                          std::optional<std::chrono::milliseconds> idle) {
  SessionFigures figures;
  // Away from where the window appears, so that no pointer message changes the first picture.
  display.WarpPointer(0, 0);
  const auto start = Clock::now();
  Child child(program.executable);
  if (child.Pid() < 0) {
    figures.error = "could not start";
    return figures;
  }
  const Window window = AwaitFirstPicture(program, display, child, start, figures);
  if (!window) return figures;
  if (idle) {
    // A moment for the window to settle after the picture, then the program is left alone.
    std::this_thread::sleep_for(300ms);
    WatchIdle(child.Pid(), display.ServerPid(), *idle, figures);
    TimePresses(program, display, window, figures);
  }
  for (const std::vector<std::string>& command : program.endingInput) {
    display.Focus(window);
    std::vector<std::string> words{"xdotool"};
    words.insert(words.end(), command.begin(), command.end());
    if (!graphics::testing::RunCommand(words)) {
      figures.error = "xdotool failed";
      return figures;
    }
    std::this_thread::sleep_for(50ms);
  }
  const auto deadline = Clock::now() + kPatience;
  while (!child.Ended() && Clock::now() < deadline) std::this_thread::sleep_for(2ms);
  if (!child.Ended()) {
    figures.error = "did not end on its input";
  } else if (child.ExitStatus() != 0) {
    figures.error = "ended with status " + std::to_string(child.ExitStatus()) + " on its input";
  }
  figures.peakResidentKb = child.PeakKb();
  return figures;
}

}  // namespace window_figures
