#pragma once

#include "app/command_line.h"
#include "graphics/headless/headless_window.h"
#include "lifegame/lifegame_command_line.h"

// The desktop's pictures of lifegame (libpng, which the browser build has not).
namespace lifegame {

// lifegame's command line, whose --png writes the picture.
app::CommandLine LifeGameCommandLineWithPictures(LifeGameRequest& request);

// The first frame of the game from the request's board, the picture the window would show,
// written to the PNG file (and the board saved when asked). Returns 0, or 1 with one line on
// stderr when a file cannot be written.
int WriteLifeGamePicture(graphics::HeadlessWindow& window, LifeGameRequest& request);

}  // namespace lifegame
