/*
 * Turns a program's arguments into a run or an exit status. The words are read from left to right,
 * each option's value going to its own callback and the rest to takeArgument, and the first
 * refusal ends the reading. Once all are taken, the picture files are checked and then finish
 * runs. RunInWindow does this on a command line extended with the window options, and afterwards
 * hands over to a picture callback with a headless window or to the SDL window.
 */
#include "app/command_line.h"

#include <iostream>
#include <ostream>

#include "app/picture_options.h"
#include "app/window_icon.h"
#include "app/window_options.h"
#include "graphics/sdl/sdl_window.h"

#ifndef TG_VERSION
#define TG_VERSION "0"
#endif

namespace app {
namespace {

void WriteUsage(const CommandLine& commandLine, std::ostream& out) {
  out << "usage: " << commandLine.program.name << " [OPTION]...";
  if (!commandLine.argumentsName.empty()) out << ' ' << commandLine.argumentsName;
  out << '\n';
}

void WriteHelp(const CommandLine& commandLine, std::ostream& out) {
  WriteUsage(commandLine, out);
  out << commandLine.program.summary << "\n\nOptions:\n";
  const auto line = [&](std::string_view name, std::string_view help) {
    std::string left = "  " + std::string(name);
    // Help texts line up at column 24. A left part that already fills it gets two spaces instead,
    // so that the two never touch.
    if (left.size() < 24)
      left.resize(24, ' ');
    else
      left += "  ";
    out << left << help << '\n';
  };
  for (const Option& option : commandLine.options) {
    line("--" + option.name + (option.valueName.empty() ? "" : " " + option.valueName),
         option.help);
  }
  line("--help", "show this help and end");
  line("--version", "show the version and end");
  out << "\nControls:\n" << commandLine.program.controls;
}

// For a fault in a single argument. Reasons found after the last argument are printed without the
// hint, so they do not come through here.
ParseOutcome Refuse(const CommandLine& commandLine, std::ostream& err, const std::string& why) {
  err << commandLine.program.name << ": " << why << "\n"
      << "Try '" << commandLine.program.name << " --help' for more information.\n";
  return {false, 2};
}

// The pointer leads into commandLine.options and holds only while that vector stays unchanged.
// With two options of one name the first wins, so a program's own option hides a window option
// added after it.
const Option* FindOption(const CommandLine& commandLine, std::string_view name) {
  for (const Option& option : commandLine.options) {
    if (option.name == name) return &option;
  }
  return nullptr;
}

}  // namespace

ParseOutcome ParseCommandLine(const CommandLine& commandLine, std::span<char* const> arguments,
                              std::ostream& out, std::ostream& err) {
  bool optionsEnded = false;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view argument = arguments[i];
    // A lone "-" and an empty word are too short to be options and count as arguments, as does
    // everything after "--". A word such as "-x" goes on and is refused below.
    if (optionsEnded || argument.size() < 2 || argument.substr(0, 1) != "-") {
      if (!commandLine.takeArgument)
        return Refuse(commandLine, err, "unexpected argument '" + std::string(argument) + "'");
      if (std::string why = commandLine.takeArgument(argument); !why.empty()) {
        return Refuse(commandLine, err, why);
      }
      continue;
    }
    if (argument == "--") {
      optionsEnded = true;
      continue;
    }
    // Ends the reading on the spot: options before it have been taken, later words are not looked
    // at, and finish does not run.
    if (argument == "--help") {
      WriteHelp(commandLine, out);
      return {false, 0};
    }
    if (argument == "--version") {
      out << commandLine.program.name << ' ' << TG_VERSION << '\n';
      return {false, 0};
    }
    if (argument.substr(0, 2) != "--") {
      return Refuse(commandLine, err, "unknown option '" + std::string(argument) + "'");
    }
    // In "--scale=3" the '=' is at 7, so the name is the 5 characters from 2 on. Only the first
    // '=' counts; later ones belong to the value.
    const std::size_t equals = argument.find('=');
    const std::string_view name =
        argument.substr(2, equals == std::string_view::npos ? std::string_view::npos : equals - 2);
    const Option* option = FindOption(commandLine, name);
    if (!option) return Refuse(commandLine, err, "unknown option '--" + std::string(name) + "'");
    std::string_view value;
    if (option->valueName.empty()) {
      if (equals != std::string_view::npos) {
        return Refuse(commandLine, err, "option '--" + option->name + "' takes no value");
      }
    } else if (equals != std::string_view::npos) {
      value = argument.substr(equals + 1);
    } else if (i + 1 < arguments.size()) {
      // The next word is the value whatever it looks like: "--scale --help" hands "--help" to
      // scale. Moving i on keeps the loop from reading that word again.
      value = arguments[++i];
    } else {
      return Refuse(commandLine, err,
                    "option '--" + option->name + "' needs a value (" + option->valueName + ")");
    }
    if (std::string why = option->take(value); !why.empty()) {
      return Refuse(commandLine, err, "option '--" + option->name + "': " + why);
    }
  }
  // The cheap check of the picture options comes first, and finish is not called when it fails.
  std::string why = commandLine.pictures ? CheckPictureFiles(*commandLine.pictures) : "";
  if (why.empty() && commandLine.finish) why = commandLine.finish();
  if (!why.empty()) {
    err << commandLine.program.name << ": " << why << "\n";
    return {false, 2};
  }
  return {true, 0};
}

int RunInWindow(int argc, char** argv, const CommandLine& commandLine,
                const std::function<int(graphics::Platform&)>& program) {
  // With argc 0 there is no program name to step over, so the span starts at argv itself and is
  // empty.
  const std::span<char* const> arguments(argv + (argc > 0 ? 1 : 0), argc > 1 ? argc - 1 : 0);
  graphics::SdlWindowSettings settings;
  CommandLine withWindow = commandLine;
  for (Option& option : WindowOptions(settings)) withWindow.options.push_back(std::move(option));
  const ParseOutcome outcome = ParseCommandLine(withWindow, arguments, std::cout, std::cerr);
  if (!outcome.run) return outcome.status;
  // Pictures need no window, so the window's settings play no part in them.
  if (const PictureFiles* files = commandLine.pictures) {
    graphics::HeadlessWindow window;
    // A program that sets pictures must set both callbacks too, since calling an empty
    // std::function throws. CheckPictureFiles has already refused both paths together, so the
    // order of these two lines decides nothing.
    if (!files->gifPath.empty()) return commandLine.writeGif(window);
    if (!files->pngPath.empty()) return commandLine.writePng(window);
  }
  settings.icon = WindowIcon(commandLine.program.name);
  settings.iconSize = kWindowIconSize;
  return graphics::RunInSdlWindow(program, settings);
}

}  // namespace app
