#include "bench/window/frame_rates.h"

#include <pthread.h>
#include <sys/resource.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <functional>
#include <optional>
#include <vector>

#include "bench/window/cpu_times.h"
#include "bench/window/scripted_platform.h"
#include "graphics/core/pointer_state.h"
#include "graphics/headless/headless_window.h"
#include "graphics/sdl/sdl_window.h"
#include "lifegame/cell_geometry.h"
#include "lifegame/lifegame_screen.h"
#include "trigstudy/trigstudy_screen.h"

namespace window_figures {
namespace {

using Program = std::function<int(graphics::Platform&)>;
using Runner = std::function<int(const Program&)>;

struct Mark {
  std::chrono::steady_clock::time_point wall;
  Nanoseconds programThread{};
  Nanoseconds windowThread{};
  Nanoseconds process{};
  Nanoseconds server{};
  long waits = 0;
  long preemptions = 0;
};

// The cells of a random-looking soup in the visible middle of the board, a third of them alive,
// so that the stepped board keeps live and dead cells for many generations.
std::vector<PointerInput> SoupClicks() {
  std::vector<PointerInput> clicks;
  std::uint32_t seed = 12345;
  for (int column = 15; column < 35; ++column) {
    for (int row = 8; row < 28; ++row) {
      seed = seed * 1103515245u + 12345u;
      if ((seed >> 16) % 3 != 0) continue;
      clicks.push_back({std::uint16_t(lifegame::CellMiddle(column)),
                        std::uint16_t(lifegame::CellMiddle(row)), graphics::kLeftButton});
    }
  }
  return clicks;
}

// The left button held while the pointer visits the soup's cells, one per frame; then a frame
// with no button, which ends that press; then the right button held, one generation per frame.
PointerInput LifeGameInput(int frame) {
  static const std::vector<PointerInput> soup = SoupClicks();
  if (std::size_t(frame) < soup.size()) return soup[frame];
  if (std::size_t(frame) == soup.size()) return {0, 0, 0};
  return {0, 0, graphics::kRightButton};
}

// The pointer sweeps the width again and again, so that every angle is drawn.
PointerInput TrigStudyInput(int frame) { return {std::uint16_t(frame * 7 % 800), 300, 0}; }

FrameFigures Measure(FrameProgram which, int frames, const Runner& run,
                     std::optional<clockid_t> windowClock, pid_t serverPid) {
  std::array<Mark, 2> marks{};
  int begun = 0;
  auto mark = [&](int frame) {
    Mark& m = marks[frame == 1 ? 0 : 1];
    m.wall = std::chrono::steady_clock::now();
    m.programThread = ClockTime(CLOCK_THREAD_CPUTIME_ID);
    if (windowClock) m.windowThread = ClockTime(*windowClock);
    m.process = ClockTime(CLOCK_PROCESS_CPUTIME_ID);
    if (serverPid) m.server = ProcessCpu(serverPid);
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    m.waits = usage.ru_nvcsw;
    m.preemptions = usage.ru_nivcsw;
  };
  const int status = run([&](graphics::Platform& window) {
    ScriptedPlatform scripted(
        window, frames, which == FrameProgram::kLifeGame ? LifeGameInput : TrigStudyInput, mark);
    const int result = which == FrameProgram::kLifeGame ? lifegame::RunLifeGame(scripted)
                                                        : trigstudy::RunTrigStudy(scripted);
    begun = scripted.FramesBegun();
    return result;
  });
  FrameFigures figures;
  if (status != 0 || begun < frames) {
    figures.error = "the program ended with status " + std::to_string(status) + " after " +
                    std::to_string(begun) + " of " + std::to_string(frames) + " frames";
    return figures;
  }
  const double seconds = std::chrono::duration<double>(marks[1].wall - marks[0].wall).count();
  auto share = [&](Nanoseconds Mark::*field) {
    return std::chrono::duration<double>(marks[1].*field - marks[0].*field).count() / seconds;
  };
  // The frames measured are those between the first mark and the last, each from one
  // SetShownPage to the next.
  figures.framesPerSecond = (frames - 1) / seconds;
  figures.programThread = share(&Mark::programThread);
  figures.windowThread = share(&Mark::windowThread);
  // The clocks are read one after another, so a process with no other threads can come out a
  // hair below zero.
  figures.otherThreads = std::max(0.0, share(&Mark::process) - figures.programThread -
                                           (windowClock ? figures.windowThread : 0));
  figures.server = share(&Mark::server);
  figures.programMsPerFrame =
      std::chrono::duration<double, std::milli>(marks[1].programThread - marks[0].programThread)
          .count() /
      (frames - 1);
  figures.waitsPerFrame = double(marks[1].waits - marks[0].waits) / (frames - 1);
  figures.preemptionsPerFrame = double(marks[1].preemptions - marks[0].preemptions) / (frames - 1);
  return figures;
}

}  // namespace

FrameFigures MeasureHeadless(FrameProgram program, int frames) {
  return Measure(
      program, frames,
      [](const Program& run) {
        graphics::HeadlessWindow window;
        return run(window);
      },
      std::nullopt, 0);
}

FrameFigures MeasureRealWindow(FrameProgram program, int frames, pid_t serverPid) {
  clockid_t windowClock{};
  pthread_getcpuclockid(pthread_self(), &windowClock);
  return Measure(
      program, frames, [](const Program& run) { return graphics::RunInSdlWindow(run); },
      windowClock, serverPid);
}

}  // namespace window_figures
