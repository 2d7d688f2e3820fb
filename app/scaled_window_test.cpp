// The programs in a scaled and in a full-screen SDL2 window under an Xvfb screen of their own,
// large enough for scale 3: the picture read back must be the headless picture enlarged, and the
// pointer must reach the program as the surface pixel of its block.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "graphics/core/key_codes.h"
#include "graphics/core/page.h"
#include "graphics/headless/headless_window.h"
#include "graphics/headless/png_file.h"
#include "graphics/testing/private_x_server.h"
#include "graphics/testing/real_window.h"
#include "lifegame/lifegame_screen.h"
#include "trigstudy/trigstudy_screen.h"

namespace {

using graphics::Rgb;
using graphics::testing::PrivateXServer;
using graphics::testing::RealWindowSession;

constexpr int kScreenWidth = 2560, kScreenHeight = 1920;

// The shared screen of these tests; started once, stopped when the tests end. xdotool finds it
// through DISPLAY.
const std::string& Display() {
  static PrivateXServer server(std::to_string(kScreenWidth) + "x" + std::to_string(kScreenHeight) +
                               "x24");
  static const bool named = setenv("DISPLAY", server.Display().c_str(), 1) == 0;
  (void)named;
  return server.Display();
}

// The surface picture placed in a window of the given size: each pixel a scale x scale block
// from (left, top), the rest black.
std::vector<Rgb> Placed(const std::vector<Rgb>& surface, int scale, int left, int top, int width,
                        int height) {
  std::vector<Rgb> window(std::size_t(width) * height, Rgb{0, 0, 0});
  for (int y = 0; y < graphics::kSurfaceHeight * scale; ++y) {
    for (int x = 0; x < graphics::kSurfaceWidth * scale; ++x) {
      window[std::size_t(top + y) * width + left + x] =
          surface[std::size_t(y / scale) * graphics::kSurfaceWidth + x / scale];
    }
  }
  return window;
}

std::vector<Rgb> TrigstudyPicture(int pointerX) {
  graphics::HeadlessWindow window;
  window.MovePointer(pointerX, 0);
  std::vector<Rgb> picture;
  window.AtShownPage(2, [&picture](graphics::HeadlessWindow& w) {
    picture = w.ShownPicture();
    w.PressKey(graphics::keys::kEscape);
  });
  trigstudy::RunTrigStudy(window);
  return picture;
}

// lifegame after a left click at each surface position, one click per two frames.
std::vector<Rgb> LifegamePicture(const std::vector<std::pair<int, int>>& clicks) {
  graphics::HeadlessWindow window;
  int frame = 1;
  for (auto [x, y] : clicks) {
    window.AtShownPage(frame++, [x, y](graphics::HeadlessWindow& w) {
      w.MovePointer(x, y);
      w.SetButtons(1);
    });
    window.AtShownPage(frame++, [](graphics::HeadlessWindow& w) { w.SetButtons(0); });
  }
  std::vector<Rgb> picture;
  window.AtShownPage(frame + 2, [&picture](graphics::HeadlessWindow& w) {
    picture = w.ShownPicture();
    w.PressKey(graphics::keys::kEscape);
  });
  lifegame::RunLifeGame(window);
  return picture;
}

// Polls the window until its picture is the expected one, for up to five seconds.
bool ShowsPicture(RealWindowSession& session, const std::vector<Rgb>& expected) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  do {
    if (session.Capture().pixels == expected) return true;
  } while (std::chrono::steady_clock::now() < deadline);
  return false;
}

TEST(ScaledWindow, TheDefaultScaleIsTheLargestThatFitsAndATooLargeOneIsRefused) {
  ASSERT_FALSE(Display().empty());
  // No window manager: the usable area is the whole 2560 x 1920 screen, which takes scale 3.
  auto session =
      RealWindowSession::StartSized(Display(), TRIGSTUDY_PATH, {}, trigstudy::kCaption, 2400, 1800);
  ASSERT_NE(session, nullptr);
  session->MovePointer(3 * 200 + 2, 0);
  EXPECT_TRUE(ShowsPicture(*session, Placed(TrigstudyPicture(200), 3, 0, 0, 2400, 1800)));
  session->PressKey("a");
  EXPECT_EQ(session->WaitForExit(), 0);

  const std::string command = "DISPLAY=" + Display() + " " + TRIGSTUDY_PATH + " --scale 4 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::string output;
  char buffer[256];
  while (fgets(buffer, sizeof buffer, pipe)) output += buffer;
  const int status = pclose(pipe);
  EXPECT_EQ(WEXITSTATUS(status), 1);
  EXPECT_EQ(output, std::string("cannot open the graphics window \"") + trigstudy::kCaption +
                        "\": the window does not fit: the desktop is 2560 x 1920, smaller than "
                        "the 3200 x 2400 window at scale 4\n");
}

// trigstudy reads only the pointer's x: each position must give the picture of its block's
// surface column, at the first and last pixel of a block and at the window's edges.
TEST(ScaledWindow, ThePointerReachesTheProgramAsTheSurfacePixelOfItsBlock) {
  ASSERT_FALSE(Display().empty());
  for (int scale : {2, 3}) {
    const int width = 800 * scale, height = 600 * scale;
    auto session =
        RealWindowSession::StartSized(Display(), TRIGSTUDY_PATH, {"--scale", std::to_string(scale)},
                                      trigstudy::kCaption, width, height);
    ASSERT_NE(session, nullptr) << "scale " << scale;
    const struct {
      int windowX, surfaceX;
    } positions[] = {{scale * 300 + scale - 1, 300},
                     {scale * 301, 301},
                     {width - 1, 799},
                     {scale - 1, 0},
                     {scale * 555 + 1, 555}};
    for (const auto& p : positions) {
      session->MovePointer(p.windowX, height - 1);
      EXPECT_TRUE(
          ShowsPicture(*session, Placed(TrigstudyPicture(p.surfaceX), scale, 0, 0, width, height)))
          << "scale " << scale << ", window x " << p.windowX;
      // The README's picture of a scaled window is this capture.
      const char* keep = std::getenv("TG_SCALE2_PICTURE");
      if (keep && scale == 2 && p.surfaceX == 300) {
        const graphics::RgbImage picture = session->Capture();
        graphics::WritePng(keep, picture.width, picture.height, picture.pixels);
      }
    }
    session->PressKey("a");
    EXPECT_EQ(session->WaitForExit(), 0);
  }
}

// lifegame reads both coordinates and the buttons: clicks on the last pixel of a block, the first
// pixel of the next, and the window's far corner switch the cells of those surface pixels.
TEST(ScaledWindow, ClicksSwitchTheCellsOfTheirSurfacePixels) {
  ASSERT_FALSE(Display().empty());
  for (int scale : {2, 3}) {
    const int width = 800 * scale, height = 600 * scale;
    auto session =
        RealWindowSession::StartSized(Display(), LIFEGAME_PATH, {"--scale", std::to_string(scale)},
                                      lifegame::kCaption, width, height);
    ASSERT_NE(session, nullptr) << "scale " << scale;
    // Surface 15 is the last column of cell 0, 16 the first of cell 1 (the shared edge is 15.98).
    const std::vector<std::pair<int, int>> surface = {{15, 15}, {16, 16}, {799, 599}};
    const std::vector<std::pair<int, int>> window = {
        {15 * scale + scale - 1, 15 * scale + scale - 1},
        {16 * scale, 16 * scale},
        {width - 1, height - 1}};
    // Each press is held until it shows: the game samples the buttons once per frame.
    for (std::size_t i = 0; i < window.size(); ++i) {
      session->MovePointer(window[i].first, window[i].second);
      session->PressButton(1);
      const std::vector<std::pair<int, int>> done(surface.begin(), surface.begin() + i + 1);
      EXPECT_TRUE(ShowsPicture(*session, Placed(LifegamePicture(done), scale, 0, 0, width, height)))
          << "scale " << scale << ", click at " << window[i].first << ", " << window[i].second;
      session->ReleaseButton(1);
    }
    session->PressKey("Escape");
    EXPECT_EQ(session->WaitForExit(), 0);
  }
}

// 2560 x 1920 takes scale 3: the 2400 x 1800 picture at (80, 60). Over the border the pointer
// gives what it would just outside an unscaled window: -1 left of the picture, 800 right of it.
TEST(FullScreenWindow, CentresTheLargestScaleOnBlackAndMapsTheBorderAsOutside) {
  ASSERT_FALSE(Display().empty());
  auto session = RealWindowSession::StartSized(Display(), TRIGSTUDY_PATH, {"--fullscreen"},
                                               trigstudy::kCaption, kScreenWidth, kScreenHeight);
  ASSERT_NE(session, nullptr);
  const struct {
    int windowX, surfaceX;
  } positions[] = {{80 + 3 * 400 + 2, 400}, {79, 0xFFFF}, {0, 0xFFFF - 26}, {2480, 800}};
  for (const auto& p : positions) {
    session->MovePointer(p.windowX, 5);
    EXPECT_TRUE(ShowsPicture(
        *session, Placed(TrigstudyPicture(p.surfaceX), 3, 80, 60, kScreenWidth, kScreenHeight)))
        << "window x " << p.windowX;
  }
  session->PressKey("a");
  EXPECT_EQ(session->WaitForExit(), 0);
}

}  // namespace
