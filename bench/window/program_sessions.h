#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "bench/window/cpu_times.h"
#include "bench/window/x_display.h"
#include "graphics/core/palette.h"

namespace window_figures {

// A program's executable, what its window should show first, and the xdotool commands (each a
// list of words after "xdotool") that use it and then end it.
struct ProgramUnderTest {
  std::string name;
  std::string executable;
  std::string caption;
  std::vector<graphics::Rgb> firstPicture;  // 800 x 600, row by row
  std::vector<std::vector<std::string>> endingInput;
  // Window pixels, black at first, that a left button pressed there changes (lifegame's cells):
  // after the program has been left alone, each is pressed and timed until the window shows it.
  std::vector<std::pair<int, int>> pressedPoints;
};

struct SessionFigures {
  double mappedMs = 0;        // from fork to the window found mapped
  double firstPictureMs = 0;  // from fork to the window showing exactly firstPicture
  // Processor time the program and the X server had used by then: on a busy machine the wall
  // time above includes waiting for a processor, these do not.
  double programCpuMs = 0;
  double serverCpuMs = 0;
  // Percent of one processor used by the program while it waits untouched, and by the X server
  // meanwhile, with the program's threads that used any.
  std::optional<double> idlePercent;
  double idleServerPercent = 0;
  std::vector<ThreadCpu> busyIdleThreads;
  // From each of pressedPoints' presses to the window showing its change.
  std::vector<double> pressToPictureMs;
  long peakResidentKb = 0;  // of the whole run, from wait4
  std::string error;        // empty when the program showed its picture and ended on its input
};

// Starts the program under the display with the pointer away from its window, waits for its
// first picture, optionally watches it idle for that long, then sends its input and waits for it
// to end. The program is killed when any step fails.
SessionFigures RunSession(const ProgramUnderTest& program, XDisplay& display,
                          std::optional<std::chrono::milliseconds> idle);

}  // namespace window_figures
