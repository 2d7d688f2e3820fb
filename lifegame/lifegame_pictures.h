#pragma once

#include "app/command_line.h"
#include "graphics/headless/headless_window.h"
#include "lifegame/lifegame_command_line.h"

// The desktop's pictures of lifegame: PNG and GIF files, which the browser build does not write.
namespace lifegame {

// lifegame's command line, whose --png writes the picture and --gif the animation.
app::CommandLine LifeGameCommandLineWithPictures(LifeGameRequest& request);

// The first frame of the game from the request's board, the picture the window would show,
// written to the PNG file (and the board saved when asked). Returns 0, or 1 with one line on
// stderr when a file cannot be written.
int WriteLifeGamePicture(graphics::HeadlessWindow& window, LifeGameRequest& request);

// Generations 0 to --generations (100 without it) from the request's board as an animated GIF,
// one frame each, each the picture --png writes of that generation (and the board at the last
// one saved when asked). Returns 0, or 1 with one line on stderr when a file cannot be written.
int WriteLifeGameAnimation(graphics::HeadlessWindow& window, LifeGameRequest& request);

}  // namespace lifegame
