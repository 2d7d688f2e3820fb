#include "trigstudy/trigstudy_pictures.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "graphics/core/key_codes.h"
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

Parsed Parse(TrigStudyRequest& request, std::vector<std::string> words) {
  const app::CommandLine commandLine = TrigStudyCommandLine(request);
  std::vector<char*> pointers;
  for (std::string& word : words) pointers.push_back(word.data());
  std::ostringstream out, err;
  const app::ParseOutcome outcome = app::ParseCommandLine(commandLine, pointers, out, err);
  return {outcome, err.str()};
}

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
  const std::string png = (std::filesystem::temp_directory_path() /
                           ("trigstudy-" + std::to_string(::getpid()) + ".png"))
                              .string();
  TrigStudyRequest request;
  ASSERT_TRUE(Parse(request, {"--png", png, "--angle", "90"}).outcome.run);
  HeadlessWindow pictureWindow;
  std::ostringstream out;
  ASSERT_EQ(WriteTrigStudyPicture(pictureWindow, request, out), 0);
  EXPECT_EQ(out.str(), "--pointer-x 599 gives 89.89 degrees\n");

  // The window, its pointer moved there after the first frame.
  HeadlessWindow window;
  std::vector<graphics::Rgb> shown;
  window.AtShownPage(1, [](HeadlessWindow& w) { w.MovePointer(599, 17); });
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

TEST(TrigStudyCommandLine, WrongOrMismatchedPointerOptionsEndWithStatusTwo) {
  const std::string hint = "\nTry 'trigstudy --help' for more information.\n";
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
  };
  for (const auto& c : cases) {
    TrigStudyRequest request;
    const Parsed parsed = Parse(request, c.words);
    EXPECT_EQ(parsed.outcome.status, 2);
    EXPECT_EQ(parsed.err, c.err);
  }
}

TEST(TrigStudyCommandLine, AnglesInEveryDecimalSpelling) {
  for (const auto& [text, degrees] : {std::pair{"60", 60.0}, {"-1.5e1", -15.0}, {".5", 0.5},
                                      {"7.", 7.0}, {"-180", -180.0}, {"1E2", 100.0}}) {
    TrigStudyRequest request;
    ASSERT_TRUE(Parse(request, {"--angle", text}).outcome.run) << text;
    EXPECT_EQ(request.degrees, degrees) << text;
  }
}

}  // namespace
}  // namespace trigstudy
