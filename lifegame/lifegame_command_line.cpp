/*
 * Turns lifegame's arguments into a board ready to play, and saves the board when asked. The
 * options' callbacks only check and store values in the LifeGameRequest, so their order on the
 * command line does not matter. Work that depends on several of them waits for finish, which runs
 * MakeStartingBoard: it settles on one pattern source, places the pattern and takes the
 * generations. Callbacks and finish return an empty string for success and the reason for a
 * refusal otherwise.
 */
#include "lifegame/lifegame_command_line.h"

#include <iostream>
#include <limits>
#include <variant>
#include <vector>

#include "app/files.h"
#include "lifegame/board_pattern.h"
#include "lifegame/example_patterns.h"
#include "lifegame/lifegame_screen.h"
#include "lifegame/pattern_file.h"
#include "lifegame/pattern_lines.h"
#include "lifegame/pattern_reader.h"
#include "lifegame/rle_writer.h"

namespace lifegame {

namespace {

// A whole number from 0 to most, or why not.
std::variant<std::int32_t, std::string> WholeNumber(std::string_view value, std::int32_t most) {
  // A digit is added only while count is at most the limit, so 64 bits suffice: after 2147483647
  // the next count is at most 21474836479. A wrong character sets count just past the limit and so
  // shares the refusal of a number too large; with a limit of 100000, both "-1" and "100001" end
  // at 100001.
  std::int64_t count = 0;
  for (const char c : value) {
    if (c < '0' || c > '9' || count > most) {
      count = std::int64_t{most} + 1;
      break;
    }
    count = count * 10 + (c - '0');
  }
  // Empty input never enters the loop and would otherwise pass as 0.
  if (value.empty() || count > most) {
    return ShowText(value) + " is not a whole number from 0 to " + std::to_string(most);
  }
  return static_cast<std::int32_t>(count);
}

// Sets into only on success; an unset value is how later code tells a missing option from a given
// 0.
std::string TakeWholeNumber(std::optional<std::int32_t>& into, std::string_view value,
                            std::int32_t most) {
  auto number = WholeNumber(value, most);
  if (const auto* why = std::get_if<std::string>(&number)) return *why;
  into = std::get<std::int32_t>(number);
  return "";
}

// The pattern the arguments name, with the name its messages go under, or why there is none.
std::variant<Pattern, std::string> LoadRequestedPattern(const LifeGameRequest& request,
                                                        std::string& name) {
  // At most one of the three sources is set here, as MakeStartingBoard has refused more. Reasons
  // from LoadPatternFile are passed on as they come, while those for --rle get their prefix below.
  if (!request.patternPath.empty()) {
    name = app::ShowPath(request.patternPath);
    return LoadPatternFile(request.patternPath);
  }
  if (!request.patternName.empty()) {
    name = request.patternName;
    // The --pattern callback has already refused names that have no text. The text must also read
    // as a pattern, since std::get throws std::bad_variant_access on an error.
    PatternRead read = ReadPattern(ExamplePatternText(name).value_or(""), kBoardSize);
    return std::get<Pattern>(std::move(read));
  }
  name = "--rle";
  PatternRead read = ReadRleOrRuns(request.rleText, kBoardSize);
  if (const auto* error = std::get_if<PatternError>(&read)) {
    if (error->line == 0) return name + ": " + error->reason;
    return name + ": line " + std::to_string(error->line) + ": " + error->reason;
  }
  return std::get<Pattern>(std::move(read));
}

// The pattern placed and the generations taken, or why not.
std::string MakeStartingBoard(LifeGameRequest& request) {
  // Needed even when no pattern follows: in a new LifeBoard shownState is all zeros, which a
  // toggle could not turn to live.
  ResetBoard(request.board);
  const int sources = !request.patternPath.empty() + !request.patternName.empty() +
                      !request.rleText.empty();
  if (sources > 1) return "one pattern at most: a FILE, --pattern or --rle";
  if (sources == 1) {
    std::string name;
    auto loaded = LoadRequestedPattern(request, name);
    if (const auto* why = std::get_if<std::string>(&loaded)) return *why;
    const Pattern& pattern = std::get<Pattern>(loaded);
    const BoardPlace place = request.place.value_or(CentredPlace(pattern));
    // StartBoardWith leaves out cells beyond the board, so a pattern that does not fit has to be
    // refused before it.
    if (std::string why = WhyNotFitting(pattern, place); !why.empty()) return name + ": " + why;
    StartBoardWith(request.board, pattern, place);
  } else if (request.place) {
    return "--at places a pattern: name its FILE, --pattern or --rle too";
  }
  // Both output paths are tried before any stepping, so a bad one is reported without waiting for
  // up to 100000 generations.
  for (const std::string* path : {&request.savePath, &request.pictures.pngPath}) {
    if (path->empty()) continue;
    if (std::string why = app::WhyNotWritable(*path); !why.empty()) return why;
  }
  // An animation shows the generations from the start; a window or a picture starts on them.
  if (request.pictures.gifPath.empty()) {
    for (std::int32_t step = 0; step < request.generations.value_or(0); ++step) {
      StepGeneration(request.board);
    }
  }
  // Set after the steps because each of them adds 1: --generations 2 with --generation-count 41
  // starts at 41, not 43.
  if (request.generationCount) request.board.generation = *request.generationCount;
  return "";
}

}  // namespace

int SaveBoardIfAsked(const LifeGameRequest& request) {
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

// The callbacks hold references to request, and pictures points into it, so request must outlive
// the returned CommandLine and stay where it is.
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
       [&request](std::string_view value) {
         return TakeWholeNumber(request.generations, value, kMostGenerations);
       }},
      {"save", "FILE", "write the board to FILE as .rle when Escape ends the game",
       [&request](std::string_view value) -> std::string {
         if (value.empty()) return "needs a file name";
         request.savePath = value;
         return "";
       }},
      {"pattern", "NAME", "start from an example pattern, e.g. glider or gosper-glider-gun",
       [&request](std::string_view value) -> std::string {
         if (!ExamplePatternText(value)) {
           return "no example pattern " + ShowText(value) + " (" + ExamplePatternNames() + ")";
         }
         request.patternName = value;
         return "";
       }},
      {"rle", "TEXT", "start from a pattern given as RLE text, e.g. 'bo$2bo$3o!'",
       [&request](std::string_view value) -> std::string {
         request.rleText = value;
         return value.empty() ? "needs the pattern's runs" : "";
       }},
      {"generation-count", "N", "the generation counter's first value (default: --generations)",
       [&request](std::string_view value) {
         return TakeWholeNumber(request.generationCount, value,
                                std::numeric_limits<std::int32_t>::max());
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
  return commandLine;
}

int RunLifeGameRequest(graphics::Platform& platform, LifeGameRequest& request) {
  // The game plays on request.board itself, so the save below writes the board as the player left
  // it. A failed run returns before saving.
  const int status = LifeGameOnBoard(request.board).Run(platform);
  if (status != 0) return status;
  return SaveBoardIfAsked(request);
}

}  // namespace lifegame
