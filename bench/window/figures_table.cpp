/*
 * Prints the measured figures as a table with a verdict against each target, then the failures and
 * the details of the single runs behind them. Row lays out each table line and Format builds its
 * text. Verdicts use the unrounded values, so a printed figure can look equal to its target and
 * still miss it. Nothing is returned: a missed target shows only in the text.
 */
#include "bench/window/figures_table.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace window_figures {
namespace {

// The widths match those of the heading that PrintFigures prints, so both must change together.
// They are minimum widths: a longer text is not cut but pushes the rest of its line to the right.
void Row(const std::string& figure, const std::string& measured, const std::string& target,
         bool met) {
  std::printf("%-36s %-44s %-26s %s\n", figure.c_str(), measured.c_str(), target.c_str(),
              met ? "met" : "MISSED");
}

// All three values are passed whatever the format uses, and printf ignores the surplus ones. The
// format must therefore take doubles only, at most three. A result over 127 characters is cut.
std::string Format(const char* format, double a, double b = 0, double c = 0) {
  char text[128];
  std::snprintf(text, sizeof text, format, a, b, c);
  return text;
}

double MedianMsPerFrame(const std::vector<FrameFigures>& runs) {
  std::vector<double> values;
  for (const FrameFigures& run : runs) values.push_back(run.programMsPerFrame);
  return Median(values);
}

}  // namespace

// Sorts its own copy, so the caller's order stays. An even count gives the mean of the middle two:
// 1, 2, 3, 10 gives 2.5. The list must hold at least one value.
double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

void PrintFigures(const std::vector<FrameRow>& frames, const std::vector<SessionRow>& sessions,
                  int idleSeconds) {
  std::printf("%-36s %-44s %-26s %s\n", "figure", "measured", "target", "");
  for (const FrameRow& row : frames) {
    // With 1000 frames per second headless and 797 in the window the ratio is 0.797: the row
    // prints 80 % but says MISSED.
    const double ratio = row.window / row.headless;
    Row(row.name + " frames per second",
        Format("headless %.0f, window %.0f (%.0f %%)", row.headless, row.window, 100 * ratio),
        "window >= 80 % of headless", ratio >= 0.8);
  }
  for (const SessionRow& row : sessions) {
    Row(row.name + " first picture",
        Format("%.0f ms (mapped at %.0f ms), median of %.0f", row.firstPictureMs, row.mappedMs,
               row.pictures),
        "<= 100 ms", row.firstPictureMs <= 100);
  }
  // lifegame and trigstudy show a frame again and again, funcplot waits for a key: either way a
  // program left alone should cost next to nothing.
  for (const SessionRow& row : sessions) {
    // The idle time is the same for all sessions, so zero seconds drops these rows altogether.
    if (idleSeconds <= 0) break;
    // Only the first run of a session supplies the idle figures, so each session needs at least
    // one run. Without a reading the row still appears and counts as missed, instead of vanishing
    // from the table.
    if (!row.runs.front().idlePercent) {
      Row(row.name + " processor left alone", "not measured: its first start failed",
          "< 1 % of a processor", false);
      continue;
    }
    const SessionFigures& run = row.runs.front();
    Row(row.name + " processor left alone",
        Format("%.2f %% over %.0f s (X server %.2f %%)", *run.idlePercent, idleSeconds,
               run.idleServerPercent),
        "< 1 % of a processor", *run.idlePercent < 1);
  }
  // A press on a program left alone ends its wait: the change shows within a refresh.
  for (const SessionRow& row : sessions) {
    // Unlike the idle figure, a first run without press times gets no row at all. This check also
    // guarantees that the search for the slowest press below has a value to find.
    if (idleSeconds <= 0 || row.runs.front().pressToPictureMs.empty()) continue;
    const std::vector<double>& times = row.runs.front().pressToPictureMs;
    std::string measured;
    // The first time goes in bare and each later one brings its own comma: 4.2 and 5 give "4.2,
    // 5.0".
    for (double ms : times) measured += Format(measured.empty() ? "%.1f" : ", %.1f", ms);
    // One slow press is enough to miss the target, however quick the others were.
    const double slowest = *std::max_element(times.begin(), times.end());
    Row(row.name + " press to its picture", measured + " ms", "<= 16.7 ms (one refresh)",
        slowest <= 16.7);
  }
  for (const SessionRow& row : sessions) {
    // ru_maxrss counts kilobytes of 1024 bytes; a megabyte here is a million bytes.
    const double megabytes = row.peakKb * 1024.0 / 1e6;
    // 29,296 kilobytes are 29.999 MB, which prints as 30.0 MB and is still met.
    Row(row.name + " peak resident memory", Format("%.1f MB", megabytes), "< 30 MB",
        megabytes < 30);
  }

  for (const SessionRow& row : sessions) {
    for (const std::string& failure : row.failures) std::printf("FAILED %s\n", failure.c_str());
  }

  // Frame rates follow the share of a processor the program's thread gets, which a busy machine
  // changes from run to run; its processor time per frame shows what the window adds to a frame.
  std::printf("\nProcessor ms per frame of the program's thread, median:\n");
  for (const FrameRow& row : frames) {
    std::printf("  %-9s headless %.3f  window %.3f\n", row.name.c_str(),
                MedianMsPerFrame(row.headlessRuns), MedianMsPerFrame(row.windowRuns));
  }

  std::printf(
      "\nEach frame run: processor seconds per second of the program's thread, the window's\n"
      "thread, the process's other threads and the X server; then the program's thread per\n"
      "frame: processor ms, waits (voluntary switches) and preemptions:\n");
  for (const FrameRow& row : frames) {
    // The loop goes over the addresses of the two lists, so that comparing the pointer tells which
    // label a run gets.
    for (const auto* runs : {&row.headlessRuns, &row.windowRuns}) {
      for (const FrameFigures& run : *runs) {
        std::printf(
            "  %-9s %-8s %6.0f/s  program %.2f  window %.2f  others %.2f  X %.2f"
            "  | %.3f ms  %.3f waits  %.3f preemptions\n",
            row.name.c_str(), runs == &row.headlessRuns ? "headless" : "window",
            run.framesPerSecond, run.programThread, run.windowThread, run.otherThreads, run.server,
            run.programMsPerFrame, run.waitsPerFrame, run.preemptionsPerFrame);
      }
    }
  }
  std::printf(
      "\nEach start: ms from fork to the mapped window and to the first picture; processor ms\n"
      "the program and the X server had used by the first picture:\n");
  for (const SessionRow& row : sessions) {
    for (const SessionFigures& run : row.runs) {
      std::printf("  %-9s mapped %4.0f  picture %4.0f  | program %4.0f  X %4.0f\n",
                  row.name.c_str(), run.mappedMs, run.firstPictureMs, run.programCpuMs,
                  run.serverCpuMs);
    }
  }
  for (const SessionRow& row : sessions) {
    for (const SessionFigures& run : row.runs) {
      for (const ThreadCpu& thread : run.busyIdleThreads) {
        std::printf("  while %s waited, thread %d (%s) used %.0f ms\n", row.name.c_str(),
                    thread.tid, thread.name.c_str(),
                    std::chrono::duration<double, std::milli>(thread.cpu).count());
      }
    }
  }
}

}  // namespace window_figures
