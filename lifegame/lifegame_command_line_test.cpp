/*
 * Runs lifegame's command line as a user would and checks the boards, messages and files that come
 * of it. Parse feeds words through the real option table into a LifeGameRequest; tests then read
 * its board, write pictures or an animation from it, or play it in a HeadlessWindow whose scripted
 * callbacks stand for mouse and keyboard. Live cells are compared as sets, so order plays no part.
 * Pictures are checked against ones made another way, and saved boards by loading them again.
 */
#include "lifegame/lifegame_pictures.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "graphics/core/key_codes.h"
#include "graphics/gif/gif_reading.h"
#include "graphics/headless/png_file.h"
#include "lifegame/cell_geometry.h"
#include "lifegame/lifegame_screen.h"

namespace lifegame {
namespace {

namespace fs = std::filesystem;
using graphics::HeadlessWindow;
using Cells = std::set<std::pair<int, int>>;  // column, row

const fs::path kPatterns = TG_PATTERNS_DIR;

// Reads only the grid that the step uses. The set is ordered by column first, so its first element
// lies in the leftmost live column, which the placement test relies on.
Cells LiveCells(const LifeBoard& board) {
  Cells live;
  for (int c = 0; c < kBoardSize; ++c) {
    for (int r = 0; r < kBoardSize; ++r) {
      if (board.cells[c][r] == 1) live.emplace(c, r);
    }
  }
  return live;
}

// A folder of its own for each test's files, removed afterwards.
class Folder {
 public:
  // The process id keeps test programs running side by side apart, and count_ keeps the folders
  // within one program apart.
  Folder()
      : path_(fs::temp_directory_path() /
              ("lifegame-test-" + std::to_string(::getpid()) + "-" + std::to_string(count_++))) {
    fs::create_directories(path_);
  }
  ~Folder() { fs::remove_all(path_); }
  // Writes the file only when text is given; otherwise just the path is returned, for output files
  // and for a file that must not exist. Binary mode keeps each byte as given, with no translation
  // of line ends.
  std::string File(const std::string& name, const std::string& text = "") const {
    if (!text.empty()) std::ofstream(path_ / name, std::ios::binary) << text;
    return (path_ / name).string();
  }

 private:
  static inline int count_ = 0;
  fs::path path_;
};

struct Parsed {
  app::ParseOutcome outcome;
  std::string out, err;
};

// Takes words by value because the parser gets pointers to writable characters, which must stay
// alive during the call. They are the arguments alone, without a program name. The streams are
// read only after parsing, and request keeps the results once commandLine is gone.
Parsed Parse(LifeGameRequest& request, std::vector<std::string> words) {
  const app::CommandLine commandLine = LifeGameCommandLine(request);
  std::vector<char*> pointers;
  for (std::string& word : words) pointers.push_back(word.data());
  std::ostringstream out, err;
  Parsed parsed{app::ParseCommandLine(commandLine, pointers, out, err), "", ""};
  parsed.out = out.str();
  parsed.err = err.str();
  return parsed;
}

// Patterns are centred over the board's 50 columns but over only the 37 rows shown whole. The
// glider, 3 by 3, goes to (50 - 3) / 2 = 23 and (37 - 3) / 2 = 17; the gun, 36 by 9, goes to 7 and
// 14.
TEST(LifeGameCommandLine, EachShippedPatternStartsCentredInTheRowsTheWindowShows) {
  const struct {
    std::string file;
    std::size_t live;
    BoardPlace place;  // of the top-left corner
  } cases[] = {
      {"glider.rle", 5, {23, 17}},          {"lwss.rle", 9, {22, 16}},
      {"pentadecathlon.rle", 12, {20, 17}}, {"gosper-glider-gun.rle", 36, {7, 14}},
      {"blinker.cells", 3, {23, 18}},       {"beacon.cells", 8, {23, 16}},
      {"pulsar.cells", 48, {18, 12}},       {"r-pentomino.cells", 5, {23, 17}},
  };
  for (const auto& c : cases) {
    LifeGameRequest request;
    const Parsed parsed = Parse(request, {(kPatterns / c.file).string()});
    ASSERT_TRUE(parsed.outcome.run) << parsed.err;
    const Cells live = LiveCells(request.board);
    EXPECT_EQ(live.size(), c.live) << c.file;
    EXPECT_EQ(live.begin()->first, c.place.column) << c.file << ": the leftmost column";
    int top = kBoardSize;
    for (auto [column, row] : live) top = std::min(top, row);
    EXPECT_EQ(top, c.place.row) << c.file << ": the top row";
  }
}

// The gun's cells are right when, 30 generations on, it is whole again and has sent one glider.
TEST(LifeGameCommandLine, TheGliderGunFiresOneGliderEveryThirtyGenerations) {
  LifeGameRequest start, later;
  ASSERT_TRUE(Parse(start, {(kPatterns / "gosper-glider-gun.rle").string()}).outcome.run);
  ASSERT_TRUE(Parse(later, {(kPatterns / "gosper-glider-gun.rle").string(), "--generations", "30"})
                  .outcome.run);
  const Cells gun = LiveCells(start.board);
  // The gun has 36 cells in rows 14 to 22, and the glider's first row is 14 + 9 = 23, so none
  // coincide and 41 cells are expected.
  Cells expected = gun;
  // The glider, below and right of the gun, whose top-left corner is at 7,14.
  for (auto [c, r] : Cells{{23, 9}, {23, 11}, {24, 10}, {24, 11}, {25, 10}}) {
    expected.emplace(7 + c, 14 + r);
  }
  EXPECT_EQ(LiveCells(later.board), expected);
  EXPECT_EQ(later.board.generation, 30);
}

TEST(LifeGameCommandLine, AnExamplePatternByNameIsItsFile) {
  // Every file in the folder must have a built-in pattern under its stem, or the second Parse
  // fails. The boards are compared three generations on.
  for (const auto& entry : fs::directory_iterator(kPatterns)) {
    LifeGameRequest byFile, byName;
    ASSERT_TRUE(Parse(byFile, {entry.path().string(), "--generations", "3"}).outcome.run);
    ASSERT_TRUE(
        Parse(byName, {"--pattern", entry.path().stem().string(), "--generations", "3"}).outcome.run);
    EXPECT_EQ(LiveCells(byName.board), LiveCells(byFile.board)) << entry.path();
  }
}

// Runs alone take the box they fill; a header, comments and several lines are read as in a file.
TEST(LifeGameCommandLine, RleTextWithOrWithoutItsHeaderAndTheCounter) {
  // Placed at 10,5, the run bo gives (11, 5), 2bo gives (12, 6) and 3o gives (10, 7) to (12, 7).
  // The spellings also vary the order of the options, the --rle= form, and the spaces and line
  // breaks between runs.
  const Cells glider{{11, 5}, {12, 6}, {10, 7}, {11, 7}, {12, 7}};
  const std::vector<std::string> spellings[] = {
      {"--rle", "bo$2bo$3o!", "--at", "10,5"},
      {"--rle", "#C a glider\nx = 3, y = 3\nbo$2bo$\n3o!", "--at", "10,5"},
      {"--at", "10,5", "--rle=b o $ 2b\no$3o!"},
  };
  for (const auto& words : spellings) {
    LifeGameRequest request;
    const Parsed parsed = Parse(request, words);
    ASSERT_TRUE(parsed.outcome.run) << parsed.err;
    EXPECT_EQ(LiveCells(request.board), glider) << words[1];
    EXPECT_EQ(request.board.generation, 0);
  }
  LifeGameRequest counted;
  // Three cells in a row, centred at 23,18, are back in place after two steps, while the counter
  // shows the given 41 instead of 2.
  ASSERT_TRUE(Parse(counted, {"--rle", "3o!", "--generations", "2", "--generation-count", "41"})
                  .outcome.run);
  EXPECT_EQ(counted.board.generation, 41);
  EXPECT_EQ(LiveCells(counted.board), (Cells{{23, 18}, {24, 18}, {25, 18}}));
}

TEST(LifeGameCommandLine, APatternGoesWhereAtSaysAndOnlyIfItFits) {
  LifeGameRequest request;
  // Rows 47 to 49 are the board's last three, so the 3 by 3 glider just fits; no steps are taken,
  // so its cells show the offset directly.
  ASSERT_TRUE(Parse(request, {"--at", "0,47", (kPatterns / "glider.rle").string()}).outcome.run);
  EXPECT_EQ(LiveCells(request.board), (Cells{{1, 47}, {2, 48}, {0, 49}, {1, 49}, {2, 49}}));
}

// These faults come to light in finish, once all the arguments are read, and are reported without
// the usage hint that wrong option values get. In the placement cases, three columns from 48 would
// reach 50, one past the last.
TEST(LifeGameCommandLine, EveryFaultIsOneLineWithStatusTwoAndNothingLoaded) {
  Folder folder;
  const std::string glider = (kPatterns / "glider.rle").string();
  const std::string gun = (kPatterns / "gosper-glider-gun.rle").string();
  const std::string highLife = folder.File("highlife.rle", "x = 3, y = 1, rule = B36/S23\n3o!\n");
  const std::string cut = folder.File("cut.rle", "#N cut\nx = 3, y = 3\nbo$2bo$3o");
  const std::string tooWide = folder.File("wide.cells", std::string(51, 'O') + "\n");
  // The length is given because the text holds null characters, at the first of which a string
  // made from the pointer alone would end.
  const std::string noise = folder.File("noise.rle", std::string("\x89PNG\r\n\x1a\n\0\0", 10));
  const std::string missing = folder.File("missing.rle");
  const struct {
    std::vector<std::string> words;
    std::string line;
  } cases[] = {
      {{missing}, missing + ": No such file or directory"},
      {{"/dev/zero"}, "/dev/zero: not a regular file"},
      {{highLife},
       highLife + ": line 1: the rule 'B36/S23' is not B3/S23, Conway's rule, the only one this "
                  "board plays"},
      {{cut}, cut + ": line 3: the pattern ends before its closing '!' (is the file cut short?)"},
      {{tooWide}, tooWide + ": line 1: a row of 51 cells; the board is 50 wide"},
      {{noise},
       noise + ": line 1: not a Life pattern: neither .rle (\"x = ...\" header) nor .cells (rows "
               "of '.' and 'O')"},
      {{glider, "--at", "48,0"},
       glider +
           ": the pattern (3 by 3 cells) placed at 48,0 runs past the board's last column, 49"},
      {{"--at", "20,45", gun},
       gun + ": the pattern (36 by 9 cells) placed at 20,45 runs past the board's last column, 49"},
      {{"--at", "1,2"}, "--at places a pattern: name its FILE, --pattern or --rle too"},
      {{glider, "--pattern", "glider"}, "one pattern at most: a FILE, --pattern or --rle"},
      {{"--pattern", "glider", "--at", "48,0"},
       "glider: the pattern (3 by 3 cells) placed at 48,0 runs past the board's last column, 49"},
      {{"--rle", "bo$2bo$3x!"},
       "--rle: line 1: unexpected 'x'; a pattern holds only runs of b, o and $ up to '!'"},
      {{"--rle", "bo$\n2bo$3o"},
       "--rle: line 2: the pattern ends before its closing '!' (is the file cut short?)"},
      {{"--rle", "51o!"}, "--rle: the pattern is 51 by 1 cells; the board holds at most 50 by 50"},
      {{"--rle", "x = 3, y = 1, rule = B36/S23\n3o!"},
       "--rle: line 1: the rule 'B36/S23' is not B3/S23, Conway's rule, the only one this board "
       "plays"},
      {{glider, "--save", "/nonexistent/board.rle"},
       "/nonexistent/board.rle: cannot write in /nonexistent: No such file or directory"},
  };
  for (const auto& c : cases) {
    LifeGameRequest request;
    const Parsed parsed = Parse(request, c.words);
    EXPECT_FALSE(parsed.outcome.run);
    EXPECT_EQ(parsed.outcome.status, 2);
    EXPECT_EQ(parsed.err, "lifegame: " + c.line + "\n");
  }
}

// These values are refused as they are read, before finish, so a.rle and b.rle need not exist.
// 100001 and 2147483648 are each one above their limit, and "-1" shows that a word starting with a
// dash is still taken as the option's value.
TEST(LifeGameCommandLine, WrongValuesAreRefusedWithTheUsageHint) {
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{"--at", "50,0"}, "option '--at': '50,0' is not COLUMN,ROW (whole numbers from 0 to 49)"},
      {{"--at", "3"}, "option '--at': '3' is not COLUMN,ROW (whole numbers from 0 to 49)"},
      {{"--generations", "-1"},
       "option '--generations': '-1' is not a whole number from 0 to 100000"},
      {{"--generations", "100001"},
       "option '--generations': '100001' is not a whole number from 0 to 100000"},
      {{"a.rle", "b.rle"}, "one pattern FILE at most"},
      {{"--pattern", "glidr"},
       "option '--pattern': no example pattern 'glidr' (beacon, blinker, glider, "
       "gosper-glider-gun, lwss, pentadecathlon, pulsar, r-pentomino)"},
      {{"--generation-count", "-3"},
       "option '--generation-count': '-3' is not a whole number from 0 to 2147483647"},
      {{"--generation-count", "2147483648"},
       "option '--generation-count': '2147483648' is not a whole number from 0 to 2147483647"},
      {{"--gif", "a.gif", "--generations", "100001"},
       "option '--generations': '100001' is not a whole number from 0 to 100000"},
  };
  for (const auto& [words, line] : cases) {
    LifeGameRequest request;
    const Parsed parsed = Parse(request, words);
    EXPECT_EQ(parsed.outcome.status, 2);
    EXPECT_EQ(parsed.err, "lifegame: " + line + "\nTry 'lifegame --help' for more information.\n");
  }
}

// The same board put in by hand: each cell clicked, then space pressed once per generation.
std::vector<graphics::Rgb> PictureOfClickedBoard(const Cells& cells, int generations) {
  // Each cell takes two shown pages, press then release, and each generation one. With five cells
  // and five generations the clicks fill pages 1 to 10 and the space presses pages 11 to 15; the
  // picture is taken at 17, with page 16 left idle.
  HeadlessWindow window;
  int frame = 1;
  for (auto [c, r] : cells) {
    window.AtShownPage(frame++, [c, r](HeadlessWindow& w) {
      // For column 24 the middle is 24.5 * 15.98 = 391.51, rounded to a whole pixel.
      w.MovePointer(CellMiddle(c), CellMiddle(r));
      w.SetButtons(1);
    });
    window.AtShownPage(frame++, [](HeadlessWindow& w) { w.SetButtons(0); });
  }
  for (int g = 0; g < generations; ++g) {
    window.AtShownPage(frame++, [](HeadlessWindow& w) { w.PressKey(' '); });
  }
  std::vector<graphics::Rgb> picture;
  window.AtShownPage(frame + 1, [&picture](HeadlessWindow& w) {
    picture = w.ShownPicture();
    w.PressKey(graphics::keys::kEscape);
  });
  EXPECT_EQ(RunLifeGame(window), 0);
  return picture;
}

TEST(LifeGameCommandLine, ThePictureIsTheWindowsPictureOfTheSameBoard) {
  Folder folder;
  const std::string png = folder.File("board.png");
  LifeGameRequest request;
  const Parsed parsed =
      Parse(request, {"--png", png, (kPatterns / "glider.rle").string(), "--generations", "5"});
  ASSERT_TRUE(parsed.outcome.run);
  // The glider centred at 23,17, written out by hand so that the clicked board does not depend on
  // reading the pattern file.
  const Cells start = {{24, 17}, {25, 18}, {23, 19}, {24, 19}, {25, 19}};
  HeadlessWindow window;
  ASSERT_EQ(WriteLifeGamePicture(window, request), 0);
  const auto written = graphics::ReadPng(png);
  ASSERT_TRUE(written);
  EXPECT_TRUE(written->pixels == PictureOfClickedBoard(start, 5));
}

// Each frame of the animation is the --png picture of its generation, one per generation, each
// for the frame time; the board saved is the last generation's.
TEST(LifeGameCommandLine, TheAnimationIsThePictureOfEachGenerationInTurn) {
  Folder folder;
  const std::string glider = (kPatterns / "glider.rle").string();
  const std::string gif = folder.File("run.gif"), saved = folder.File("run.rle");
  LifeGameRequest request;
  // With --gif no steps are taken while parsing, so the board stays at generation 0 until
  // WriteLifeGameAnimation steps it.
  ASSERT_TRUE(Parse(request,
                    {"--gif", gif, glider, "--generations", "4", "--delay", "120", "--save", saved})
                  .outcome.run);
  HeadlessWindow window;
  ASSERT_EQ(WriteLifeGameAnimation(window, request), 0);
  const auto read = graphics::ReadGifFile(gif);
  ASSERT_TRUE(read);
  ASSERT_EQ(read->frames.size(), 5u);
  for (int generation = 0; generation <= 4; ++generation) {
    const std::string png = folder.File("g" + std::to_string(generation) + ".png");
    LifeGameRequest pictureRequest;
    ASSERT_TRUE(
        Parse(pictureRequest, {"--png", png, glider, "--generations", std::to_string(generation)})
            .outcome.run);
    HeadlessWindow pictureWindow;
    ASSERT_EQ(WriteLifeGamePicture(pictureWindow, pictureRequest), 0);
    const auto picture = graphics::ReadPng(png);
    ASSERT_TRUE(picture);
    const auto& frame = read->frames[generation];
    EXPECT_TRUE(read->Colours(frame) == picture->pixels) << "generation " << generation;
    // GIF delays are counted in hundredths of a second, so 120 milliseconds become 12.
    EXPECT_EQ(frame.delayCs, 12);
  }
  LifeGameRequest loaded;
  ASSERT_TRUE(Parse(loaded, {saved}).outcome.run);
  // The file holds the full 50 by 50 board, which is centred at column 0, row 0, so the cells
  // return to their places without --at.
  EXPECT_EQ(LiveCells(loaded.board), LiveCells(request.board));
  EXPECT_EQ(request.board.generation, 4);
}

TEST(LifeGameCommandLine, ASavedBoardLoadsBackTheSame) {
  Folder folder;
  const std::string saved = folder.File("saved.rle");
  LifeGameRequest request;
  ASSERT_TRUE(Parse(request, {(kPatterns / "pulsar.cells").string(), "--save", saved}).outcome.run);
  HeadlessWindow window;
  // One more cell at the board's far corner, clicked in, then Escape.
  window.AtShownPage(1, [](HeadlessWindow& w) {
    w.MovePointer(CellMiddle(0), CellMiddle(0));
    // The button is still down when Escape comes; the cell's lock keeps a held button from
    // switching it back.
    w.SetButtons(1);
  });
  window.AtShownPage(3, [](HeadlessWindow& w) { w.PressKey(graphics::keys::kEscape); });
  ASSERT_EQ(RunLifeGameRequest(window, request), 0);
  Cells expected = LiveCells(request.board);
  // Makes sure the click reached request.board; without this, two boards that both lack the cell
  // would also agree.
  ASSERT_TRUE(expected.count({0, 0}));

  LifeGameRequest loaded;
  ASSERT_TRUE(Parse(loaded, {saved}).outcome.run);
  EXPECT_EQ(LiveCells(loaded.board), expected);
  // No temporary file named after this process may be left beside the saved one.
  EXPECT_FALSE(fs::exists(saved + ".tmp-" + std::to_string(::getpid())));
}

}  // namespace
}  // namespace lifegame
