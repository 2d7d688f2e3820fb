#pragma once

#include <sys/types.h>

#include <string>

namespace window_figures {

enum class FrameProgram { kLifeGame, kTrigStudy };

// One run of a program's frame loop for a fixed number of frames under scripted input. The
// shares are processor seconds per second of the run: the program's thread, the window's thread
// (the one that called RunInSdlWindow), the process's other threads, and the X server.
struct FrameFigures {
  double framesPerSecond = 0;
  double programThread = 0;
  double windowThread = 0;
  double otherThreads = 0;
  double server = 0;
  // The program's thread per frame: processor milliseconds, and how often it gave way (waiting
  // for a lock, say) or was pushed off the processor.
  double programMsPerFrame = 0;
  double waitsPerFrame = 0;
  double preemptionsPerFrame = 0;
  std::string error;  // empty when the run went through all its frames
};

FrameFigures MeasureHeadless(FrameProgram program, int frames);
// Needs DISPLAY; serverPid 0 leaves the server's share at 0.
FrameFigures MeasureRealWindow(FrameProgram program, int frames, pid_t serverPid);

}  // namespace window_figures
