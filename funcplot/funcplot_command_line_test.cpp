/*
 * Tests funcplot from its arguments to its pictures. Parse runs words through the command line
 * into a request, and the tests then compare error lines, recorded drawing calls or the pixels of
 * a headless window. WindowPictures plays the six built-in slides and is the reference that the
 * PNG and GIF files are held against. The tests that write files use a temporary folder named
 * after the process and remove it as their last step.
 */
#include "funcplot/funcplot_pictures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "funcplot/graph_plotter.h"
#include "graphics/core/page.h"
#include "graphics/gif/gif_reading.h"
#include "graphics/headless/call_recorder.h"
#include "graphics/headless/png_file.h"

namespace funcplot {
namespace {

namespace fs = std::filesystem;
using Calls = std::vector<std::string>;
using graphics::HeadlessWindow;

// The error text is kept beside the outcome so that messages can be compared word for word.
struct Parsed {
  app::ParseOutcome outcome;
  std::string err;
};

// Taken by value because the parser wants pointers to characters that can be changed. They point
// into these strings, so the vector must not grow once they are collected. The first word is
// already an argument: no program name goes before it.
Parsed Parse(FuncPlotRequest& request, std::vector<std::string> words) {
  const app::CommandLine commandLine = FuncPlotCommandLine(request);
  std::vector<char*> pointers;
  for (std::string& word : words) pointers.push_back(word.data());
  std::ostringstream out, err;
  const app::ParseOutcome outcome = app::ParseCommandLine(commandLine, pointers, out, err);
  return {outcome, err.str()};
}

// Going through the parser gives the slide the default range and the colour that a typed formula
// would get. The bounds are written with std::to_string, so -5 reaches the option as -5.000000.
FormulaSlide SlideOf(const std::string& text, std::optional<PlotRange> y = std::nullopt) {
  FuncPlotRequest request;
  std::vector<std::string> words = {text};
  if (y) words.insert(words.end(), {"--y", std::to_string(y->from) + ":" + std::to_string(y->to)});
  const Parsed parsed = Parse(request, words);
  EXPECT_TRUE(parsed.outcome.run) << parsed.err;
  // at() throws when parsing failed and there is no slide, which fails the test instead of reading
  // past the end. The slide is returned as a copy, since the request ends here.
  return request.slides.at(0);
}

Calls Recorded(const std::function<void(graphics::Platform&)>& draw) {
  graphics::CallRecorder recorder;
  // Queries stay out of the record, so two drawings may ask the platform different things and
  // still compare equal.
  recorder.RecordQueries(false);
  draw(recorder);
  return recorder.Calls();
}

TEST(FormulaSlide, IsThePlotterGraphOfTheSameFunctionOverTheWholeSurfaceThenItsLabel) {
  const Calls slide = Recorded([](auto& p) { PlotFormulaSlide(p, SlideOf("sin(x)/x")); });
  // The same curve as a plain C++ function. The area 0 to 799 by 0 to 599 includes its last
  // pixels, so it is the whole surface of 800 x 600, and 14 is the colour of the first formula.
  Calls direct = Recorded([](auto& p) {
    PlotGraph(p, [](double x) { return std::sin(x) / x; },
              {.xMin = -10,
               .xMax = 10,
               .yMin = -10,
               .yMax = 10,
               .fitYToSamples = true,
               .area = {0, 0, 799, 599},
               .segments = kFormulaSegments,
               .showGrid = true,
               .showAxes = true,
               .curveColour = 14});
  });
  // The label's calls must come after the graph's, as the comparison includes their order.
  direct.insert(direct.end(), {"SetTextFont(3, 0, 2)", "SetTextAnchor(0, 0)", "SetPenColour(14)",
                               "DrawTextAt(4, 4, \"y = sin(x)/x\")"});
  EXPECT_EQ(slide, direct);
}

// The pole at x = 0.01 falls between two samples, which plain PlotGraph joins by a line across it.
// The formula slide lifts the pen there instead, which shows as exactly one more MovePen. Both
// sides use the same ranges and number of segments, so the other moves cancel out.
TEST(FormulaSlide, APoleBetweenTwoSamplesBreaksTheCurveThere) {
  const auto moves = [](const Calls& calls) {
    return std::count_if(calls.begin(), calls.end(),
                         [](const std::string& call) { return call.starts_with("MovePen"); });
  };
  const Calls slide = Recorded([](auto& p) {
    PlotFormulaSlide(p, SlideOf("1/(x - 0.01)", PlotRange{-5, 5}));
  });
  const Calls joined = Recorded([](auto& p) {
    PlotGraph(p, [](double x) { return 1 / (x - 0.01); },
              {.xMin = -10,
               .xMax = 10,
               .yMin = -5,
               .yMax = 5,
               .area = {0, 0, 799, 599},
               .segments = kFormulaSegments,
               .showGrid = true,
               .showAxes = true,
               .curveColour = 14});
  });
  EXPECT_EQ(moves(slide), moves(joined) + 1);
}

TEST(FormulaSlide, AConstantIsDrawnOffTheAxisAndEachFormulaHasItsColour) {
  // A constant has no height to fit, so 2 gets one unit on either side, 1 to 3.
  EXPECT_EQ(AutoscaledRange(SlideOf("2").formula, kDefaultXRange), (PlotRange{1, 3}));
  // The root of a negative number has no real value at any x, so there are no samples to fit and
  // the range falls back to -10 to 10.
  EXPECT_EQ(AutoscaledRange(SlideOf("sqrt(-1-x^2)").formula, kDefaultXRange), (PlotRange{-10, 10}));
  FuncPlotRequest request;
  // --x comes after the formulas and still reaches each slide, because the formulas are parsed
  // once all words are read.
  ASSERT_TRUE(
      Parse(request, {"x", "x^2", "x^3", "x^4", "x^5", "x^6", "x^7", "--x", "0:1"}).outcome.run);
  std::vector<std::int32_t> colours;
  for (const FormulaSlide& slide : request.slides) {
    colours.push_back(slide.colour);
    EXPECT_EQ(slide.x, (PlotRange{0, 1}));
  }
  // Six colours serve seven formulas, so the seventh starts again with 14.
  EXPECT_EQ(colours, (std::vector<std::int32_t>{14, 10, 12, 13, 15, 9, 14}));
}

TEST(FuncPlotCommandLine, AFormulaOrRangeThatFailsIsOneLineWithStatusTwo) {
  // Two kinds of failure differ in their form. A value refused while the options are read names
  // the option and is followed by the hint about --help; what finish refuses is a single line.
  // Columns count blanks too: in "x^2 + y" the y is the seventh character.
  const struct {
    std::vector<std::string> words;
    std::string err;
  } cases[] = {
      {{"sin(x)", "sin(x"}, "funcplot: formula 'sin(x' fails at the end: missing ')'\n"},
      {{"x^2 + y"},
       "funcplot: formula 'x^2 + y' fails at column 7: unknown name 'y' (the variable is x)\n"},
      {{"--x", "-5:5"}, "funcplot: --x and --y set the ranges of formulas: name a FORMULA too\n"},
      {{"x", "--png", "a%d-%d.png"}, "funcplot: --png a%d-%d.png: one %d at most\n"},
      {{"x", "--x", "3:1"},
       "funcplot: option '--x': range '3:1' is empty: FROM must be below TO\n"
       "Try 'funcplot --help' for more information.\n"},
      {{"x", "--y", "a:1"},
       "funcplot: option '--y': range 'a:1': 'a' fails at column 1: unknown name 'a'\n"
       "Try 'funcplot --help' for more information.\n"},
      {{"-x^2"}, "funcplot: unknown option '-x^2'\nTry 'funcplot --help' for more information.\n"},
      {{"x", "--slide", "2"}, "funcplot: --slide 2: there are 1 slides\n"},
      {{"--slide", "7"}, "funcplot: --slide 7: there are 6 slides\n"},
      {{"--slide", "0"},
       "funcplot: option '--slide': '0' is not a slide's number\n"
       "Try 'funcplot --help' for more information.\n"},
  };
  for (const auto& c : cases) {
    // A new request for each case, since formulas and ranges left from one would change the next.
    FuncPlotRequest request;
    const Parsed parsed = Parse(request, c.words);
    EXPECT_EQ(parsed.outcome.status, 2);
    EXPECT_FALSE(parsed.outcome.run);
    EXPECT_EQ(parsed.err, c.err);
  }
  // The same formula without the -- is taken for an unknown option, as one of the cases above
  // checks.
  FuncPlotRequest minus;
  EXPECT_TRUE(Parse(minus, {"--", "-x^2"}).outcome.run) << "after --, a formula may start with -";
}

// The show starts at --slide's slide, as it was shown after the ones before it, and goes on.
TEST(FuncPlotCommandLine, SlideStartsTheShowAtALaterSlide) {
  const auto pictures = [](const std::vector<std::string>& words) {
    FuncPlotRequest request;
    EXPECT_TRUE(Parse(request, words).outcome.run);
    HeadlessWindow window;
    std::vector<std::vector<graphics::Rgb>> shown;
    SlideShow show(SlideDrawingsOf(request), request.firstSlide);
    EXPECT_EQ(show.Shown(), request.firstSlide);
    // Three waits are prepared, enough for the whole show. A show that starts at slide 2 reaches
    // two of them, so it returns two pictures.
    for (int n = 1; n <= 3; ++n) {
      window.AtNextKey(n, [&](HeadlessWindow& w) {
        shown.push_back(w.ShownPicture());
        // The picture has just been added, so at the first wait the size is 1 and the slide
        // expected is firstSlide itself.
        EXPECT_EQ(show.Shown(), request.firstSlide + shown.size() - 1);
        w.PressKey('a');
      });
    }
    EXPECT_EQ(show.Run(window), 0);
    return shown;
  };
  const auto all = pictures({"x", "x^2", "sin(x)"});
  const auto fromSecond = pictures({"x", "x^2", "sin(x)", "--slide", "2"});
  // Stops the test on a wrong count, because the next lines index the pictures.
  ASSERT_EQ(fromSecond.size(), 2u);
  EXPECT_EQ(fromSecond[0], all[1]);
  EXPECT_EQ(fromSecond[1], all[2]);
}

// The six slides as the headless window shows them while the program waits for each key.
std::vector<std::vector<graphics::Rgb>> WindowPictures() {
  HeadlessWindow window;
  std::vector<std::vector<graphics::Rgb>> pictures;
  for (int n = 1; n <= 6; ++n) {
    // The picture is taken before the key is pressed, as the key moves the show on. The sixth key
    // ends the show, and RunFuncPlot returns.
    window.AtNextKey(n, [&pictures](HeadlessWindow& w) {
      pictures.push_back(w.ShownPicture());
      w.PressKey('a');
    });
  }
  EXPECT_EQ(RunFuncPlot(window), 0);
  return pictures;
}

// Copies one slide out of the sheet row by row, as neighbouring rows are sheet.width pixels apart.
// The slide must lie wholly inside the sheet, which the checks of width and height in the test
// establish first.
std::vector<graphics::Rgb> Tile(const graphics::RgbImage& sheet, int left, int top) {
  std::vector<graphics::Rgb> tile;
  for (int y = 0; y < graphics::kSurfaceHeight; ++y) {
    const auto row = sheet.pixels.begin() + (top + y) * sheet.width + left;
    tile.insert(tile.end(), row, row + graphics::kSurfaceWidth);
  }
  return tile;
}

TEST(FuncPlotPictures, AreTheWindowsPicturesAsOneSheetOrOneFileEach) {
  // The process number keeps runs at the same time out of each other's files.
  const fs::path folder =
      fs::temp_directory_path() / ("funcplot-test-" + std::to_string(::getpid()));
  fs::create_directories(folder);
  const auto pictures = WindowPictures();
  ASSERT_EQ(pictures.size(), 6u);

  FuncPlotRequest sheetRequest;
  ASSERT_TRUE(Parse(sheetRequest, {"--png", (folder / "sheet.png").string()}).outcome.run);
  HeadlessWindow sheetWindow;
  ASSERT_EQ(WriteSlidePictures(sheetWindow, sheetRequest), 0);
  const auto sheet = graphics::ReadPng((folder / "sheet.png").string());
  ASSERT_TRUE(sheet);
  // Six slides lie three across and two down with gaps of 4 pixels between them: 2408 by 1204.
  ASSERT_EQ(sheet->width, 3 * 800 + 2 * 4);
  ASSERT_EQ(sheet->height, 2 * 600 + 4);
  for (int n = 0; n < 6; ++n) {
    // A slide and its gap take 804 by 604 pixels, so slide 5 (n = 4) starts at 804, 604. Comparing
    // inside EXPECT_TRUE keeps a failure from printing whole pictures.
    EXPECT_TRUE(Tile(*sheet, (n % 3) * 804, (n / 3) * 604) == pictures[n]) << "slide " << n + 1;
  }
  // Slide 1 covers pixels 0 to 799 of the top row, so pixel 800 is the first of the gap.
  EXPECT_EQ(sheet->pixels[800], (graphics::Rgb{84, 84, 84})) << "the gap";

  FuncPlotRequest filesRequest;
  ASSERT_TRUE(Parse(filesRequest, {"--png", (folder / "slide-%d.png").string()}).outcome.run);
  HeadlessWindow filesWindow;
  ASSERT_EQ(WriteSlidePictures(filesWindow, filesRequest), 0);
  for (int n = 1; n <= 6; ++n) {
    const auto file =
        graphics::ReadPng((folder / ("slide-" + std::to_string(n) + ".png")).string());
    ASSERT_TRUE(file) << n;
    // The file names count from 1 and the pictures from 0.
    EXPECT_TRUE(file->pixels == pictures[n - 1]) << "slide " << n;
  }
  fs::remove_all(folder);
}

TEST(FuncPlotAnimation, ShowsEachSlideInTurnForTwoSecondsOrTheDelay) {
  const fs::path folder =
      fs::temp_directory_path() / ("funcplot-gif-test-" + std::to_string(::getpid()));
  fs::create_directories(folder);
  const auto pictures = WindowPictures();
  // GIF files give delays in hundredths of a second: two seconds are 200, and --delay's 750
  // milliseconds are 75.
  const struct {
    std::vector<std::string> words;
    int delayCs;
  } cases[] = {{{}, 200}, {{"--delay", "750"}, 75}};
  for (const auto& c : cases) {
    const std::string gif = (folder / "slides.gif").string();
    std::vector<std::string> words = {"--gif", gif};
    words.insert(words.end(), c.words.begin(), c.words.end());
    FuncPlotRequest request;
    ASSERT_TRUE(Parse(request, words).outcome.run);
    HeadlessWindow window;
    ASSERT_EQ(WriteSlideAnimation(window, request), 0);
    const auto read = graphics::ReadGifFile(gif);
    ASSERT_TRUE(read);
    ASSERT_EQ(read->frames.size(), pictures.size());
    for (std::size_t n = 0; n < pictures.size(); ++n) {
      // The colours must survive exactly: each frame is compared pixel by pixel with the window's
      // picture.
      EXPECT_TRUE(read->Colours(read->frames[n]) == pictures[n]) << "slide " << n + 1;
      EXPECT_EQ(read->frames[n].delayCs, c.delayCs);
    }
  }
  fs::remove_all(folder);
}

}  // namespace
}  // namespace funcplot
