/*
 * Runs the command line, the PNG picture and the GIF sweep from argument words to written files.
 * Parse feeds words to the real parser and hands back its outcome with the error text, while the
 * parsed values land in the caller's request. The picture tests then pass that request to the
 * writers, read the files back and compare them pixel by pixel with what a window shows or with
 * another written picture.
 */
#include "trigstudy/trigstudy_pictures.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "graphics/core/key_codes.h"
#include "graphics/gif/gif_reading.h"
#include "graphics/headless/png_file.h"
#include "trigstudy/trig_scene.h"
#include "trigstudy/trigstudy_screen.h"

namespace trigstudy {
namespace {

using graphics::HeadlessWindow;

struct Parsed {
  app::ParseOutcome outcome;
  std::string err;
};

// The words go in without a program name in front. They are taken by value because the parser is
// given pointers to writable characters, which stay valid until the call returns.
Parsed Parse(TrigStudyRequest& request, std::vector<std::string> words) {
  const app::CommandLine commandLine = TrigStudyCommandLine(request);
  std::vector<char*> pointers;
  for (std::string& word : words) pointers.push_back(word.data());
  std::ostringstream out, err;
  const app::ParseOutcome outcome = app::ParseCommandLine(commandLine, pointers, out, err);
  return {outcome, err.str()};
}

// Neighbouring columns are 360 / 799 = 0.45 degrees apart. Columns 399 and 400 lie at -0.23 and
// 0.23, so 0.1 goes to 400 and -0.1 to 399.
TEST(PointerXNearestAngle, FindsThePointerWhoseAngleIsNearest) {
  const struct {
    double degrees;
    int x;
  } cases[] = {{-180, 0}, {180, 799}, {90, 599}, {-90, 200}, {45, 499}, {0.1, 400}, {-0.1, 399}};
  for (const auto& c : cases) {
    EXPECT_EQ(PointerXNearestAngle(799, static_cast<double>(c.degrees * kPi / 180)), c.x)
        << c.degrees << " degrees";
  }
}

TEST(TrigStudyPicture, IsTheWindowsPictureWithThePointerAtTheNearestAngle) {
  // The process id in the name keeps test runs at the same time from sharing a file.
  const std::string png = (std::filesystem::temp_directory_path() /
                           ("trigstudy-" + std::to_string(::getpid()) + ".png"))
                              .string();
  TrigStudyRequest request;
  ASSERT_TRUE(Parse(request, {"--png", png, "--angle", "90"}).outcome.run);
  HeadlessWindow pictureWindow;
  std::ostringstream out;
  ASSERT_EQ(WriteTrigStudyPicture(pictureWindow, request, out), 0);
  // The message tells the angle really shown, not the 90 asked for, as no column falls on 90
  // exactly.
  EXPECT_EQ(out.str(), "--pointer-x 599 gives 89.89 degrees\n");

  // The window, its pointer moved there after the first frame.
  HeadlessWindow window;
  std::vector<graphics::Rgb> shown;
  // The y of 17 differs from the half height the picture writer uses, so equal pictures also show
  // that y has no influence.
  window.AtShownPage(1, [](HeadlessWindow& w) { w.MovePointer(599, 17); });
  // A shown page holds the drawing of the frame before it, so page 3 is certain to have been drawn
  // after the move. The key then ends the run.
  window.AtShownPage(3, [&shown](HeadlessWindow& w) {
    shown = w.ShownPicture();
    w.PressKey(graphics::keys::kEscape);
  });
  ASSERT_EQ(RunTrigStudy(window), 0);
  const auto written = graphics::ReadPng(png);
  ASSERT_TRUE(written);
  EXPECT_TRUE(written->pixels == shown);
  std::filesystem::remove(png);
}

// The sweep's steps are evenly spaced from edge to edge, and each frame is the --png picture
// with the pointer at its step's column.
TEST(TrigStudyAnimation, IsThePictureOfEachStepOfTheSweepInTurn) {
  const std::string folder = ::testing::TempDir() + "trigstudy-gif-" + std::to_string(::getpid());
  std::filesystem::create_directories(folder);
  const std::string gif = folder + "/sweep.gif";
  TrigStudyRequest request;
  // Five frames keep the test short and still give steps that fall between columns.
  ASSERT_TRUE(Parse(request, {"--gif", gif, "--frames", "5"}).outcome.run);
  HeadlessWindow window;
  ASSERT_EQ(WriteTrigStudyAnimation(window, request), 0);
  const auto read = graphics::ReadGifFile(gif);
  ASSERT_TRUE(read);
  const std::vector<int> columns = {0, 200, 400, 599, 799};  // 799 * k / 4, to the nearest
  ASSERT_EQ(read->frames.size(), columns.size());
  for (std::size_t k = 0; k < columns.size(); ++k) {
    // Step 2 is the tie: 399.5 goes to column 400.
    EXPECT_EQ(SweepPointerX(static_cast<int>(k), 5), columns[k]);
    // The same file is overwritten in each round and read back before the next; a new request and
    // window keep earlier pointer positions out.
    const std::string png = folder + "/x.png";
    TrigStudyRequest pictureRequest;
    ASSERT_TRUE(Parse(pictureRequest, {"--png", png, "--pointer-x", std::to_string(columns[k])})
                    .outcome.run);
    HeadlessWindow pictureWindow;
    std::ostringstream out;
    ASSERT_EQ(WriteTrigStudyPicture(pictureWindow, pictureRequest, out), 0);
    const auto picture = graphics::ReadPng(png);
    ASSERT_TRUE(picture);
    // Colours gives the frame's pixels as colours, and the equality is exact, so the GIF must lose
    // none of them.
    EXPECT_TRUE(read->Colours(read->frames[k]) == picture->pixels) << "x = " << columns[k];
    // GIF delays count hundredths of a second: 5 is 50 ms a frame.
    EXPECT_EQ(read->frames[k].delayCs, 5);
  }
  // With 800 steps each step is its own column, up to the last one.
  EXPECT_EQ(SweepPointerX(799, 800), 799);
  std::filesystem::remove_all(folder);
}

TEST(TrigStudyCommandLine, WrongOrMismatchedPointerOptionsEndWithStatusTwo) {
  // Errors in a single option's value end with this hint; those from the finishing check do not.
  const std::string hint = "\nTry 'trigstudy --help' for more information.\n";
  // "+5", "0x10" and " 5" are spellings that strtod alone would accept, so these cases hold the
  // stricter grammar in place. 800 and 801 are the first values past their ranges.
  const struct {
    std::vector<std::string> words;
    std::string err;
  } cases[] = {
      {{"--angle", "200", "--png", "a.png"},
       "trigstudy: option '--angle': '200' is not a number of degrees from -180 to 180" + hint},
      {{"--angle", "ninety"},
       "trigstudy: option '--angle': 'ninety' is not a number of degrees from -180 to 180" + hint},
      {{"--angle", "+5"},
       "trigstudy: option '--angle': '+5' is not a number of degrees from -180 to 180" + hint},
      {{"--angle", "0x10"},
       "trigstudy: option '--angle': '0x10' is not a number of degrees from -180 to 180" + hint},
      {{"--angle", " 5"},
       "trigstudy: option '--angle': ' 5' is not a number of degrees from -180 to 180" + hint},
      {{"--angle", "5e"},
       "trigstudy: option '--angle': '5e' is not a number of degrees from -180 to 180" + hint},
      {{"--pointer-x", "800"},
       "trigstudy: option '--pointer-x': '800' is not a whole number from 0 to 799" + hint},
      {{"--angle", "30", "--pointer-x", "3", "--png", "a.png"},
       "trigstudy: choose --angle or --pointer-x, not both\n"},
      {{"--png", "/nonexistent/a.png"},
       "trigstudy: /nonexistent/a.png: cannot write in /nonexistent: No such file or directory\n"},
      {{"--gif", "a.gif", "--frames", "1"},
       "trigstudy: option '--frames': '1' is not a whole number from 2 to 800" + hint},
      {{"--gif", "a.gif", "--frames", "801"},
       "trigstudy: option '--frames': '801' is not a whole number from 2 to 800" + hint},
      {{"--frames", "20"},
       "trigstudy: --frames sets the pointer's steps of an animation: add --gif FILE\n"},
      {{"--gif", "a.gif", "--angle", "30"},
       "trigstudy: --angle and --pointer-x set the pointer of a picture or a window: a --gif "
       "sweeps it\n"},
  };
  for (const auto& c : cases) {
    TrigStudyRequest request;
    const Parsed parsed = Parse(request, c.words);
    EXPECT_EQ(parsed.outcome.status, 2);
    EXPECT_EQ(parsed.err, c.err);
  }
}

// Values that begin with a minus must be taken as the option's value, not as another option.
TEST(TrigStudyCommandLine, AnglesInEveryDecimalSpelling) {
  // Spelling out the first pair gives the braced ones after it their type.
  for (const auto& [text, degrees] : {std::pair{"60", 60.0}, {"-1.5e1", -15.0}, {".5", 0.5},
                                      {"7.", 7.0}, {"-180", -180.0}, {"1E2", 100.0}}) {
    TrigStudyRequest request;
    ASSERT_TRUE(Parse(request, {"--angle", text}).outcome.run) << text;
    // The degrees listed are all exact in binary, so plain equality is right here.
    EXPECT_EQ(request.degrees, degrees) << text;
  }
}

}  // namespace
}  // namespace trigstudy
