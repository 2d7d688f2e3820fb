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

// The first bytes of a file: a picture's signature.
std::string Signature(const std::string& path, std::size_t size) {
  std::ifstream file(path, std::ios::binary);
  std::string signature(size, '\0');
  file.read(signature.data(), static_cast<std::streamsize>(size));
  return signature;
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
    EXPECT_EQ(Signature(png, 4), "\x89PNG") << program.name;
    std::remove(png.c_str());
  }
  const Ran formula = RunProgram(FUNCPLOT_PATH, "'sin(x'");
  EXPECT_EQ(formula.status, 2);
  EXPECT_EQ(formula.err, "funcplot: formula 'sin(x' fails at the end: missing ')'\n");
  const Ran pattern = RunProgram(LIFEGAME_PATH, "/nonexistent.rle");
  EXPECT_EQ(pattern.status, 2);
  EXPECT_EQ(pattern.err, "lifegame: /nonexistent.rle: No such file or directory\n");
}

// --gif draws in the headless window too. The picture options go together or are refused in one
// line, with status 2 and no file written.
TEST(ProgramOptions, AnimationsNeedNoDisplayAndWrongPictureOptionsAreOneLine) {
  const std::string gif =
      ::testing::TempDir() + "options-test-" + std::to_string(::getpid()) + ".gif";
  const struct {
    const char* arguments;
    const char* line;
    bool hint;
  } cases[] = {
      {" --png a.png", "choose --png or --gif, not both", false},
      {" --delay 19",
       "option '--delay': '19' is not a whole number of milliseconds from 20 to 655350", true},
      {" --delay=655351",
       "option '--delay': '655351' is not a whole number of milliseconds from 20 to 655350", true},
  };
  const char* shortest[] = {"--generations 2", "--frames 3", "x"};
  for (std::size_t p = 0; p < std::size(kPrograms); ++p) {
    const Program& program = kPrograms[p];
    const std::string hint =
        std::string("\nTry '") + program.name + " --help' for more information.";
    for (const auto& c : cases) {
      const Ran ran = RunProgram(program.path, "--gif " + gif + c.arguments);
      EXPECT_EQ(ran.status, 2) << program.name << c.arguments;
      EXPECT_EQ(ran.err, std::string(program.name) + ": " + c.line + (c.hint ? hint : "") + "\n");
      EXPECT_FALSE(std::ifstream(gif)) << program.name << c.arguments;
    }
    const Ran folder = RunProgram(program.path, "--gif /nonexistent/a.gif");
    EXPECT_EQ(folder.status, 2);
    EXPECT_EQ(folder.err, std::string(program.name) +
                              ": /nonexistent/a.gif: cannot write in /nonexistent: No such file or "
                              "directory\n");
    const Ran alone = RunProgram(program.path, "--delay 100");
    EXPECT_EQ(alone.err, std::string(program.name) +
                             ": --delay sets the frame time of an animation: add --gif FILE\n");

    const Ran ran = RunProgram(program.path, "--gif " + gif + " " + shortest[p]);
    EXPECT_EQ(ran.status, 0) << program.name << ": " << ran.err;
    EXPECT_EQ(Signature(gif, 6), "GIF89a") << program.name;
    std::remove(gif.c_str());
  }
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
  // The options a lesson's link also gives: where each program starts.
  for (const auto& [path, arguments] :
       {std::pair{LIFEGAME_PATH, "--pattern glider --generation-count 5"},
        {LIFEGAME_PATH, "--rle 'bo$2bo$3o!' --at 3,4"}, {TRIGSTUDY_PATH, "--angle 60"},
        {TRIGSTUDY_PATH, "--pointer-x 12"}, {FUNCPLOT_PATH, "--slide 6"}}) {
    const Ran ran = RunProgram(path, arguments);
    EXPECT_EQ(ran.status, 1) << path << " " << arguments << ": " << ran.err;
    EXPECT_EQ(std::count(ran.err.begin(), ran.err.end(), '\n'), 1) << ran.err;
  }
}

}  // namespace
