#pragma once

#include <functional>
#include <iosfwd>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "graphics/headless/headless_window.h"
#include "graphics/platform/platform.h"

// The command line that the three programs share: the same usage, help, version and error
// conventions, with each program adding its own options and arguments.
namespace app {

struct PictureFiles;

// What --help says about a program.
struct ProgramDescription {
  std::string_view name;      // the executable's name, e.g. "lifegame"
  std::string_view summary;   // one line: what the program shows
  std::string_view controls;  // the keys and mouse actions, one per line
};

// One option of a program: "--name" alone, or "--name VALUE" (also "--name=VALUE").
struct Option {
  std::string name;       // without the dashes, e.g. "scale"
  std::string valueName;  // e.g. "N"; empty for an option without a value
  std::string help;       // one line
  // Takes the option's value (empty when it has none); returns why it is wrong, or "".
  std::function<std::string(std::string_view value)> take;
};

struct CommandLine {
  ProgramDescription program;
  std::vector<Option> options;
  // The arguments that are not options, e.g. "[FILE]"; empty when the program takes none.
  std::string argumentsName;
  // Takes one such argument; returns why it is wrong, or "".
  std::function<std::string(std::string_view argument)> takeArgument;
  // Runs once every argument is taken, before any window opens: loads and checks what the
  // arguments name together (a formula, a pattern file and where it goes). Returns why the
  // program cannot start, one line written without the usage hint, or "".
  std::function<std::string()> finish{};
  // The files of the picture options (PictureOptions), checked together before finish. When
  // they name one, writePng or writeGif runs instead of the window, with a headless window that
  // needs no display; its result is the exit status.
  const PictureFiles* pictures = nullptr;
  std::function<int(graphics::HeadlessWindow&)> writePng{};
  std::function<int(graphics::HeadlessWindow&)> writeGif{};
};

// What reading the arguments decided: run the program, or end at once with the status.
struct ParseOutcome {
  bool run = true;
  int status = 0;
};

// Reads the arguments after the program's name. --help writes the usage, the options and the
// controls to `out` and --version the version, each ending with status 0; a wrong option, a
// missing or wrong value or an argument the program does not take writes one line naming it and
// the usage hint to `err` and ends with status 2, and so does a reason from finish, on one line
// without the hint. No arguments at all: run.
ParseOutcome ParseCommandLine(const CommandLine& commandLine, std::span<char* const> arguments,
                              std::ostream& out, std::ostream& err);

}  // namespace app
