/*
 * Adds the window's options to a copy of the program's, parses the arguments, and ends in one of
 * three ways: the parser's status, a picture written headlessly, or the windowed run. The added
 * options write into the local settings, so parsing must come before the settings are used.
 */
#include "app/run_in_window.h"

#include <iostream>

#include "app/picture_options.h"
#include "app/window_icon.h"
#include "app/window_options.h"
#include "graphics/headless/headless_window.h"
#include "graphics/sdl/sdl_window.h"

namespace app {

int RunInWindow(int argc, char** argv, const CommandLine& commandLine,
                const std::function<int(graphics::Platform&)>& program) {
  // With argc 3 the span holds argv[1] and argv[2]; with argc 0 or 1 it is empty.
  const std::span<char* const> arguments(argv + (argc > 0 ? 1 : 0), argc > 1 ? argc - 1 : 0);
  graphics::SdlWindowSettings settings;
  CommandLine withWindow = commandLine;
  for (Option& option : WindowOptions(settings)) withWindow.options.push_back(std::move(option));
  const ParseOutcome outcome = ParseCommandLine(withWindow, arguments, std::cout, std::cerr);
  if (!outcome.run) return outcome.status;
  // Pictures need no window, so the window's settings play no part in them.
  if (const PictureFiles* files = commandLine.pictures) {
    graphics::HeadlessWindow window;
    // The GIF wins when both paths are set; with neither, the program goes on to its window.
    if (!files->gifPath.empty()) return commandLine.writeGif(window);
    if (!files->pngPath.empty()) return commandLine.writePng(window);
  }
  settings.icon = WindowIcon();
  settings.iconSize = kWindowIconSize;
  return graphics::RunInSdlWindow(program, settings);
}

}  // namespace app
