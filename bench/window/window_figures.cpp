// Figures of the programs in the real SDL window under an X server: frame rates beside the
// headless window, time to the first picture, processor time while left alone, peak memory.
// It prints figures and never judges speed by its exit status: 1 means it could not measure.

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench/window/figures_table.h"
#include "bench/window/first_pictures.h"
#include "bench/window/frame_rates.h"
#include "bench/window/program_sessions.h"
#include "bench/window/x_display.h"
#include "funcplot/funcplot_screen.h"
#include "lifegame/lifegame_screen.h"
#include "trigstudy/trigstudy_screen.h"

namespace {

using namespace window_figures;

// ParseOptions keeps both frame counts at two or more, idleSeconds at zero or more and the other
// numbers at one or more. With idleSeconds 0 no start is watched idle, and the timed presses are
// left out with it.
struct Options {
  int lifeFrames = 3000;
  int trigFrames = 20000;
  int rounds = 3;
  int starts = 5;
  int idleSeconds = 5;
  std::string programs;  // directory of the executables; the tool's own by default
};

const char* const kUsage =
    "usage: window_figures [--lifegame-frames N] [--trigstudy-frames N] [--rounds N]\n"
    "                      [--starts N] [--idle-seconds N] [--programs DIR]\n"
    "Run it under an X server (tools/with-xvfb.sh); DIR holds lifegame, trigstudy, funcplot.\n";

// Takes the arguments as pairs of name and value. Values are stored as they are met, so a false
// result can leave options partly changed: "--rounds 5 --starts" sets rounds to 5 and then fails
// for want of a value.
bool ParseOptions(int argc, char** argv, Options& options) {
  for (int i = 1; i < argc; ++i) {
    const std::string name = argv[i];
    if (i + 1 >= argc) return false;
    const std::string value = argv[++i];
    if (name == "--programs") {
      options.programs = value;
      continue;
    }
    int number = 0;
    try {
      // Throws on text that does not begin with a number and on a number beyond int; either way
      // main prints the usage.
      number = std::stoi(value);
    } catch (const std::exception&) {
      return false;
    }
    // Frame rates are taken between the first frame and the last, so a run needs two.
    const bool frames = name == "--lifegame-frames" || name == "--trigstudy-frames";
    // An unknown name passes here under the minimum of 1 and is refused by the last branch below.
    if (number < (frames ? 2 : name == "--idle-seconds" ? 0 : 1)) return false;
    if (name == "--lifegame-frames") {
      options.lifeFrames = number;
    } else if (name == "--trigstudy-frames") {
      options.trigFrames = number;
    } else if (name == "--rounds") {
      options.rounds = number;
    } else if (name == "--starts") {
      options.starts = number;
    } else if (name == "--idle-seconds") {
      options.idleSeconds = number;
    } else {
      return false;
    }
  }
  return true;
}

// The one and five minute figures, printed before and after measuring to show how busy the machine
// was. When the file cannot be read both stay at 0.00.
std::string LoadAverage() {
  std::ifstream file("/proc/loadavg");
  double one = 0, five = 0;
  file >> one >> five;
  char text[64];
  std::snprintf(text, sizeof text, "%.2f (1 min), %.2f (5 min)", one, five);
  return text;
}

int Fail(const std::string& message) {
  std::fprintf(stderr, "window_figures: %s\n", message.c_str());
  return 1;
}

// Headless and real-window runs alternate, so that a change in the machine's load falls on both.
bool MeasureFrames(const std::string& name, FrameProgram program, int frames, int rounds,
                   pid_t serverPid, FrameRow& row, std::string& error) {
  std::vector<double> headless, window;
  row.name = name;
  for (int round = 0; round < rounds; ++round) {
    const FrameFigures offscreen = MeasureHeadless(program, frames);
    const FrameFigures shown = MeasureRealWindow(program, frames, serverPid);
    // Both runs are checked before either is stored, so headlessRuns and windowRuns keep equal
    // lengths and the same index means the same round. The first failure ends the measurement with
    // the medians still 0.
    for (const FrameFigures* figures : {&offscreen, &shown}) {
      if (!figures->error.empty()) {
        error = name + ": " + figures->error;
        return false;
      }
    }
    headless.push_back(offscreen.framesPerSecond);
    window.push_back(shown.framesPerSecond);
    row.headlessRuns.push_back(offscreen);
    row.windowRuns.push_back(shown);
  }
  row.headless = Median(headless);
  row.window = Median(window);
  return true;
}

// A start that fails is listed and the others still count: a program that sometimes dies is a
// finding, not a reason to measure nothing. False when no start showed a picture.
bool MeasureSessions(const ProgramUnderTest& program, int starts, int idleSeconds,
                     XDisplay& display, SessionRow& row) {
  // Filled together, one entry in each per start that showed its picture.
  std::vector<double> first, mapped;
  row.name = program.name;
  for (int start = 0; start < starts; ++start) {
    std::optional<std::chrono::milliseconds> idle;
    // With the defaults this waits 5 seconds per program, where watching all five starts would
    // take 25. An empty idle also makes RunSession skip the timed presses.
    if (idleSeconds > 0 && start == 0) idle = std::chrono::seconds(idleSeconds);
    SessionFigures figures = RunSession(program, display, idle);
    if (!figures.error.empty()) {
      row.failures.push_back(program.name + ", start " + std::to_string(start + 1) + ": " +
                             figures.error);
    }
    // Tested apart from the error, because a start can show its picture and fail afterwards, say
    // by not ending on its input. Such a start counts in the medians and is listed among the
    // failures too.
    if (figures.firstPictureMs > 0) {
      first.push_back(figures.firstPictureMs);
      mapped.push_back(figures.mappedMs);
    }
    // A start that returns early reports 0 here, which the maximum passes over.
    row.peakKb = std::max(row.peakKb, figures.peakResidentKb);
    row.runs.push_back(std::move(figures));
  }
  if (first.empty()) return false;
  row.firstPictureMs = Median(first);
  row.mappedMs = Median(mapped);
  row.pictures = int(first.size());
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!ParseOptions(argc, argv, options)) {
    std::fputs(kUsage, stderr);
    return 1;
  }
  if (options.programs.empty()) {
    // The link names the running executable, so the default directory does not depend on where the
    // tool was started.
    options.programs = std::filesystem::read_symlink("/proc/self/exe").parent_path();
  }
  std::optional<XDisplay> display = XDisplay::Open();
  if (!display) return Fail("no X display to measure on (run it under tools/with-xvfb.sh)");
  const pid_t serverPid = display->ServerPid();

  auto path = [&](const char* name) { return options.programs + "/" + name; };
  // Checked before the frame loops run; otherwise a missing program would show up only after them,
  // as a child ending with status 127.
  for (const char* name : {"lifegame", "trigstudy", "funcplot"}) {
    if (access(path(name).c_str(), X_OK) != 0) {
      return Fail(path(name) + " is missing (build the programs first)");
    }
  }
  // RunSession sends each program's ending input through xdotool.
  if (std::system("command -v xdotool >/dev/null") != 0) return Fail("xdotool is missing");

  std::printf("Machine: %ld processors, load %s\n", sysconf(_SC_NPROCESSORS_ONLN),
              LoadAverage().c_str());
  // Output to a pipe or file is buffered, so without this the line could stay unseen until the
  // measuring is over.
  std::fflush(stdout);

  std::string error;
  FrameRow life, trig;
  // A failure in lifegame's runs skips trigstudy's, and no table is printed.
  if (!MeasureFrames("lifegame", FrameProgram::kLifeGame, options.lifeFrames, options.rounds,
                     serverPid, life, error) ||
      !MeasureFrames("trigstudy", FrameProgram::kTrigStudy, options.trigFrames, options.rounds,
                     serverPid, trig, error)) {
    return Fail(error);
  }

  // funcplot must stay last, since PrintFigures takes the last row as its. The expected pictures
  // are drawn headless here, before any program is started, and each list of commands has to
  // finish with the input that ends its program: funcplot gets six spaces, as many as
  // FuncPlotFirstPicture presses.
  const std::vector<ProgramUnderTest> programs = {
      {"lifegame",
       path("lifegame"),
       lifegame::kCaption,
       LifeGameFirstPicture(),
       {{"mousemove", "--sync", "400", "300"},
        {"click", "1"},
        {"key", "space"},
        {"key", "Escape"}},
       // The middles of cells 5 to 9 of row 5 (cells of 799 / 50 pixels).
       {{88, 88}, {104, 88}, {120, 88}, {136, 88}, {152, 88}}},
      {"trigstudy",
       path("trigstudy"),
       trigstudy::kCaption,
       TrigStudyFirstPicture(),
       {{"mousemove", "--sync", "300", "400"},
        {"mousemove", "--sync", "900", "400"},
        {"key", "q"}},
       {}},
      {"funcplot",
       path("funcplot"),
       funcplot::kCaption,
       FuncPlotFirstPicture(),
       {{"key", "space"},
        {"key", "space"},
        {"key", "space"},
        {"key", "space"},
        {"key", "space"},
        {"key", "space"}},
       {}},
  };
  std::vector<SessionRow> sessions(programs.size());
  for (std::size_t i = 0; i < programs.size(); ++i) {
    if (!MeasureSessions(programs[i], options.starts, options.idleSeconds, *display, sessions[i])) {
      // A start without a picture leaves a failure behind, and at least one start is made, so the
      // list has a last entry here.
      return Fail(sessions[i].failures.back());
    }
  }

  std::printf("Load after measuring: %s\n\n", LoadAverage().c_str());
  PrintFigures({life, trig}, sessions, options.idleSeconds);
  return 0;
}
