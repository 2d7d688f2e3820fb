// Each program's command line as a person types it: help and version to stdout with status 0,
// a wrong option or value as one line and the hint on stderr with status 2, and no window.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

namespace {

struct Ran {
  int status = -1;
  std::string out, err;
};

// Runs the program with no display at all, so that a program that tried to open its window
// would end with status 1 instead of 0 or 2; and outside a desktop session, as from ssh.
Ran RunProgram(const std::string& program, const std::string& arguments) {
  // One file per test process: ctest runs this file's tests side by side.
  const std::string errors =
      ::testing::TempDir() + "program_options_stderr-" + std::to_string(::getpid());
  const std::string command =
      "env -u DISPLAY -u WAYLAND_DISPLAY -u WAYLAND_SOCKET -u XDG_RUNTIME_DIR -u SDL_VIDEODRIVER " +
      program + " " + arguments + " 2>" + errors;
  Ran ran;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return ran;
  char buffer[512];
  while (std::fgets(buffer, sizeof buffer, pipe)) ran.out += buffer;
  const int status = pclose(pipe);
  ran.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  std::ifstream in(errors);
  ran.err.assign(std::istreambuf_iterator<char>(in), {});
  std::remove(errors.c_str());
  return ran;
}

struct Program {
  const char* name;
  const char* path;
  const char* control;  // a line of its help's controls
};
constexpr Program kPrograms[] = {
    {"lifegame", LIFEGAME_PATH, "space"},
    {"trigstudy", TRIGSTUDY_PATH, "any key"},
    {"funcplot", FUNCPLOT_PATH, "any key"},
};

TEST(ProgramOptions, HelpAndVersionGoToStandardOutputWithStatusZero) {
  for (const Program& program : kPrograms) {
    const Ran help = RunProgram(program.path, "--help");
    EXPECT_EQ(help.status, 0) << program.name;
    EXPECT_EQ(help.out.rfind(std::string("usage: ") + program.name + " [OPTION]...", 0), 0u)
        << help.out;
    for (const char* part : {"--scale N", "--fullscreen", "--help", "--version", program.control}) {
      EXPECT_NE(help.out.find(part), std::string::npos) << program.name << ": " << part;
    }
    EXPECT_EQ(help.err, "");

    const Ran version = RunProgram(program.path, "--version");
    EXPECT_EQ(version.status, 0) << program.name;
    EXPECT_EQ(version.out, std::string(program.name) + " " + TG_VERSION + "\n");
    EXPECT_EQ(version.err, "");
  }
}

TEST(ProgramOptions, AWrongOptionOrValueIsOneLineAndTheHintWithStatusTwo) {
  const struct {
    const char* arguments;
    const char* line;
  } cases[] = {
      {"--bogus", "unknown option '--bogus'"},
      {"--scale", "option '--scale' needs a value (N)"},
      {"--scale 0", "option '--scale': '0' is not a whole number from 1 to 16"},
      {"--scale 17", "option '--scale': '17' is not a whole number from 1 to 16"},
      {"--scale 2.5", "option '--scale': '2.5' is not a whole number from 1 to 16"},
      {"--scale=x --fullscreen", "option '--scale': 'x' is not a whole number from 1 to 16"},
      {"--fullscreen=yes", "option '--fullscreen' takes no value"},
  };
  for (const Program& program : kPrograms) {
    for (const auto& c : cases) {
      const Ran ran = RunProgram(program.path, c.arguments);
      EXPECT_EQ(ran.status, 2) << program.name << " " << c.arguments;
      EXPECT_EQ(ran.err, std::string(program.name) + ": " + c.line + "\nTry '" + program.name +
                             " --help' for more information.\n")
          << c.arguments;
      EXPECT_EQ(ran.out, "");
    }
  }
}

// --png draws in the headless window: no display, status 0, the picture written; and what the
// arguments name is refused in one line, before any window, when it cannot be used.
TEST(ProgramOptions, PicturesNeedNoDisplayAndBadFormulasOrPatternsAreOneLine) {
  for (const Program& program : kPrograms) {
    const std::string png = ::testing::TempDir() + program.name + "-options-test.png";
    std::remove(png.c_str());
    const Ran ran = RunProgram(program.path, "--png " + png);
    EXPECT_EQ(ran.status, 0) << program.name << ": " << ran.err;
    std::ifstream picture(png, std::ios::binary);
    std::string signature(4, '\0');
    picture.read(signature.data(), 4);
    EXPECT_EQ(signature, "\x89PNG") << program.name;
    std::remove(png.c_str());
  }
  const Ran formula = RunProgram(FUNCPLOT_PATH, "'sin(x'");
  EXPECT_EQ(formula.status, 2);
  EXPECT_EQ(formula.err, "funcplot: formula 'sin(x' fails at the end: missing ')'\n");
  const Ran pattern = RunProgram(LIFEGAME_PATH, "/nonexistent.rle");
  EXPECT_EQ(pattern.status, 2);
  EXPECT_EQ(pattern.err, "lifegame: /nonexistent.rle: No such file or directory\n");
}

// Good options go on to the window, which here finds no display: status 1 and one line.
TEST(ProgramOptions, GoodOptionsGoOnToOpenTheWindow) {
  for (const Program& program : kPrograms) {
    for (const char* arguments : {"", "--scale 2", "--fullscreen --scale=1"}) {
      const Ran ran = RunProgram(program.path, arguments);
      EXPECT_EQ(ran.status, 1) << program.name << " " << arguments;
      EXPECT_EQ(std::count(ran.err.begin(), ran.err.end(), '\n'), 1) << ran.err;
    }
  }
}

}  // namespace
