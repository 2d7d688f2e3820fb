#include "lifegame/lifegame_command_line.h"

#include <iostream>
#include <variant>
#include <vector>

#include "app/animation_file.h"
#include "app/files.h"
#include "graphics/core/key_codes.h"
#include "graphics/core/page.h"
#include "graphics/headless/png_file.h"
#include "lifegame/board_pattern.h"
#include "lifegame/lifegame_screen.h"
#include "lifegame/pattern_file.h"
#include "lifegame/pattern_lines.h"
#include "lifegame/rle_writer.h"

namespace lifegame {

namespace {

std::string TakeGenerations(LifeGameRequest& request, std::string_view value) {
  std::int64_t count = 0;
  for (const char c : value) {
    if (c < '0' || c > '9' || count > kMostGenerations) {
      count = kMostGenerations + 1;
      break;
    }
    count = count * 10 + (c - '0');
  }
  if (value.empty() || count > kMostGenerations) {
    return ShowText(value) + " is not a whole number from 0 to " + std::to_string(kMostGenerations);
  }
  request.generations = static_cast<std::int32_t>(count);
  return "";
}

// The pattern placed and the generations taken, or why not.
std::string MakeStartingBoard(LifeGameRequest& request) {
  ResetBoard(request.board);
  if (!request.patternPath.empty()) {
    auto loaded = LoadPatternFile(request.patternPath);
    if (const auto* why = std::get_if<std::string>(&loaded)) return *why;
    const Pattern& pattern = std::get<Pattern>(loaded);
    const BoardPlace place = request.place.value_or(CentredPlace(pattern));
    if (std::string why = WhyNotFitting(pattern, place); !why.empty()) {
      return app::ShowPath(request.patternPath) + ": " + why;
    }
    StartBoardWith(request.board, pattern, place);
  } else if (request.place) {
    return "--at places a pattern: name its FILE too";
  }
  for (const std::string* path : {&request.savePath, &request.pictures.pngPath}) {
    if (path->empty()) continue;
    if (std::string why = app::WhyNotWritable(*path); !why.empty()) return why;
  }
  // An animation shows the generations from the start; a window or a picture starts on them.
  if (!request.pictures.gifPath.empty()) return "";
  for (std::int32_t step = 0; step < request.generations.value_or(0); ++step) {
    StepGeneration(request.board);
  }
  return "";
}

int SaveIfAsked(const LifeGameRequest& request) {
  if (request.savePath.empty()) return 0;
  const std::string text =
      WriteRle(PatternOfBoard(request.board),
               "lifegame's board at generation " + std::to_string(request.board.generation));
  if (std::string why = app::WriteFileWhole(request.savePath, text); !why.empty()) {
    std::cerr << "lifegame: " << why << "\n";
    return 1;
  }
  return 0;
}

}  // namespace

app::CommandLine LifeGameCommandLine(LifeGameRequest& request) {
  app::CommandLine commandLine;
  commandLine.program = {
      .name = "lifegame",
      .summary =
          "Conway's Game of Life on a 50 x 50 board, edited with the mouse, started\n"
          "from a pattern FILE (.rle or .cells) when one is named.",
      .controls =
          "  left button         switch the cell under the pointer on or off;\n"
          "                      hold and drag to switch each cell passed once\n"
          "  space               one generation\n"
          "  right button held   one generation per frame\n"
          "  Escape              quit\n"};
  commandLine.options = {
      {"at", "COLUMN,ROW", "where the pattern's top-left cell goes (default: centred)",
       [&request](std::string_view value) -> std::string {
         auto place = ParsePlace(value);
         if (const auto* why = std::get_if<std::string>(&place)) return *why;
         request.place = std::get<BoardPlace>(place);
         return "";
       }},
      {"generations", "N", "start N generations on (0 to 100000)",
       [&request](std::string_view value) { return TakeGenerations(request, value); }},
      {"save", "FILE", "write the board to FILE as .rle when Escape ends the game",
       [&request](std::string_view value) -> std::string {
         if (value.empty()) return "needs a file name";
         request.savePath = value;
         return "";
       }},
  };
  for (app::Option& option : app::PictureOptions(
           request.pictures,
           {.png = "write the first picture to FILE instead of opening a window",
           .gif = "write generations 0 to N (--generations, default 100) to FILE as a GIF"})) {
    commandLine.options.push_back(std::move(option));
  }
  commandLine.argumentsName = "[FILE]";
  commandLine.takeArgument = [&request](std::string_view argument) -> std::string {
    if (!request.patternPath.empty()) return "one pattern FILE at most";
    request.patternPath = argument;
    return "";
  };
  commandLine.finish = [&request] { return MakeStartingBoard(request); };
  commandLine.pictures = &request.pictures;
  commandLine.writePng = [&request](graphics::HeadlessWindow& window) {
    return WriteLifeGamePicture(window, request);
  };
  commandLine.writeGif = [&request](graphics::HeadlessWindow& window) {
    return WriteLifeGameAnimation(window, request);
  };
  return commandLine;
}

int RunLifeGameRequest(graphics::Platform& platform, LifeGameRequest& request) {
  const int status = LifeGameOnBoard(request.board).Run(platform);
  if (status != 0) return status;
  return SaveIfAsked(request);
}

int WriteLifeGamePicture(graphics::HeadlessWindow& window, LifeGameRequest& request) {
  // The second frame shows the first one's drawing: the starting board, whole.
  graphics::Picture picture{graphics::kSurfaceWidth, graphics::kSurfaceHeight, {}};
  window.AtShownPage(2, [&picture](graphics::HeadlessWindow& w) {
    picture.pixels = w.ShownPicture();
    w.PressKey(graphics::keys::kEscape);
  });
  const int status = LifeGameOnBoard(request.board).Run(window);
  if (status != 0) return status;
  if (app::WritePicture("lifegame", request.pictures.pngPath, picture) != 0) return 1;
  return SaveIfAsked(request);
}

int WriteLifeGameAnimation(graphics::HeadlessWindow& window, LifeGameRequest& request) {
  const std::int32_t last = request.generations.value_or(kAnimationGenerations);
  app::AnimationFile animation(request.pictures, app::kDefaultFrameMs);
  // Frame n draws generation n - 1 and then steps on a space; the (n + 1)-th shown page is its
  // picture, as for --png. The frame after the last generation's ends the game on Escape.
  for (std::int32_t shown = 1; shown <= last + 2; ++shown) {
    window.AtShownPage(shown, [&animation, shown, last](graphics::HeadlessWindow& w) {
      if (shown >= 2) animation.AddShownPage(w);
      if (shown <= last) w.PressKey(graphics::keys::kSpace);
      if (shown == last + 2) w.PressKey(graphics::keys::kEscape);
    });
  }
  window.LimitFrames(last + 3);
  const int status = LifeGameOnBoard(request.board).Run(window);
  if (status != 0) return status;
  if (animation.Write("lifegame") != 0) return 1;
  return SaveIfAsked(request);
}

}  // namespace lifegame
