#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "app/command_line.h"
#include "graphics/headless/headless_window.h"
#include "graphics/platform/platform.h"
#include "lifegame/life_board.h"
#include "lifegame/pattern_placement.h"

namespace lifegame {

// What lifegame's arguments ask for.
struct LifeGameRequest {
  std::string patternPath;          // FILE: a pattern to start from
  std::string patternName;          // --pattern: an example pattern instead
  std::string rleText;              // --rle: a pattern given as RLE text instead
  std::optional<BoardPlace> place;  // --at: its top-left cell; centred without it
  std::string savePath;             // --save: where the board goes as .rle at Escape
  std::string pngPath;              // --png: a picture instead of the window
  std::int32_t generations = 0;     // --generations: steps taken before the first frame
  std::optional<std::int32_t> generationCount;  // --generation-count: the counter shown first
  LifeBoard board{};                // the board to start from, once the arguments are read
};

// Enough for any pattern of the board to settle, and about a second of stepping.
inline constexpr std::int32_t kMostGenerations = 100000;

// lifegame's options and its FILE argument; once they are read, finish loads the pattern, places
// it and takes the generations, or names the file, the line and the reason in one line. The
// pictures of --png are written by LifeGameCommandLineWithPictures (lifegame_pictures.h).
app::CommandLine LifeGameCommandLine(LifeGameRequest& request);

// The game in the window, from the request's board; at Escape the board is saved when asked.
// Returns 0, or 1 when the window cannot be opened or the board cannot be saved.
int RunLifeGameRequest(graphics::Platform& platform, LifeGameRequest& request);

// Writes the board to --save's file as .rle, when asked. Returns 0, or 1 with one line on stderr.
int SaveBoardIfAsked(const LifeGameRequest& request);

}  // namespace lifegame
