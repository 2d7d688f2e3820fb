#pragma once

#include <string>
#include <vector>

#include "bench/window/frame_rates.h"
#include "bench/window/program_sessions.h"

namespace window_figures {

// A frame loop's runs, headless and in the window, with the median rate of each.
struct FrameRow {
  std::string name;
  double headless = 0;
  double window = 0;
  std::vector<FrameFigures> headlessRuns;
  std::vector<FrameFigures> windowRuns;
};

// A program's starts, with the median time to the first picture and the highest peak memory.
struct SessionRow {
  std::string name;
  double firstPictureMs = 0;
  double mappedMs = 0;
  int pictures = 0;  // starts that showed their first picture
  long peakKb = 0;
  std::vector<SessionFigures> runs;
  std::vector<std::string> failures;
};

double Median(std::vector<double> values);

// The table of figures beside their targets, then the failed starts and the details behind the
// figures. The last session row is funcplot's, whose first start watched it wait.
void PrintFigures(const std::vector<FrameRow>& frames, const std::vector<SessionRow>& sessions,
                  int idleSeconds);

}  // namespace window_figures
