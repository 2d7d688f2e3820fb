#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <cstdio>
#include <functional>
#include <string>
#include <thread>

#include "graphics/demo/platform_demo_screen.h"
#include "graphics/headless/headless_window.h"
#include "graphics/testing/display_loss.h"
#include "graphics/testing/private_x_server.h"
#include "graphics/testing/real_window.h"

namespace graphics {
namespace {

using namespace std::chrono_literals;
using testing::RealWindowSession;

// The demo's shown picture in the headless window: its first frame, or, given input, the frame
// drawn right after that input arrived.
std::vector<Rgb> HeadlessPicture(const std::function<void(HeadlessWindow&)>& input = nullptr) {
  HeadlessWindow window;
  if (input) window.AtShownPage(1, input);
  window.LimitFrames(input ? 2 : 1);
  try {
    RunPlatformDemo(window);
  } catch (const ScriptExhausted&) {
  }
  return window.ShownPicture();
}

// Polls the window until it shows exactly the expected picture; on failure keeps the last
// capture as a PNG for a look.
bool ShowsPicture(RealWindowSession& session, const std::vector<Rgb>& expected,
                  const std::string& dumpName) {
  RgbImage picture;
  const auto deadline = std::chrono::steady_clock::now() + 5s;
  while (std::chrono::steady_clock::now() < deadline) {
    picture = session.Capture();
    if (picture.pixels == expected) return true;
    std::this_thread::sleep_for(20ms);
  }
  if (picture.width > 0) {
    WritePng(::testing::TempDir() + dumpName + ".png", picture.width, picture.height,
             picture.pixels);
  }
  return false;
}

class PlatformDemoRealWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!testing::DisplayAvailable()) GTEST_SKIP() << "no X display";
    session_ = RealWindowSession::Start(PLATFORM_DEMO_PATH, "PLATFORM DEMO");
    ASSERT_NE(session_, nullptr) << "no window captioned PLATFORM DEMO appeared";
  }
  std::unique_ptr<RealWindowSession> session_;
};

TEST_F(PlatformDemoRealWindow, ShowsExactlyTheHeadlessPicture) {
  EXPECT_TRUE(ShowsPicture(*session_, HeadlessPicture(), "demo-first-frame"));
  const RgbImage picture = session_->Capture();
  ASSERT_EQ(picture.width, 800);
  ASSERT_EQ(picture.height, 600);
  // A few pixels of known colour guard against a headless picture that is wrong in the same way.
  auto at = [&](int x, int y) { return picture.pixels[std::size_t(y) * 800 + x]; };
  EXPECT_EQ(at(0, 0), (Rgb{0, 0, 0}));
  EXPECT_EQ(at(640, 70), (Rgb{0, 168, 0}));                // palette 2 filled box
  EXPECT_EQ(at(705, 45), (Rgb{252, 124, 252}));            // pink filled box
  EXPECT_EQ(at(740, 70), (Rgb{0, 0, 0}));                  // empty fill inside it
  EXPECT_EQ(at(400, 70), (Rgb{252, 252, 252}));            // left side of the white outline
  EXPECT_EQ(at(25 + 48 * 15, 425), (Rgb{252, 252, 252}));  // swatch of palette 15
}

TEST_F(PlatformDemoRealWindow, ButtonsAndModifiersGiveTheirBitsAndLeftShowsTheMarker) {
  struct Case {
    int xButton;
    const char* modifier;
    std::uint16_t bits;
  };
  for (const Case& c : {Case{1, "", 1}, Case{3, "shift", 2 | 8}, Case{2, "ctrl", 4 | 16},
                        Case{1, "ctrl", 1 | 16}}) {
    session_->MovePointer(420, 570);
    if (*c.modifier) session_->KeyDown(c.modifier);
    session_->PressButton(c.xButton);
    EXPECT_TRUE(ShowsPicture(*session_, HeadlessPicture([&](HeadlessWindow& w) {
      w.MovePointer(420, 570);
      w.SetButtons(c.bits);
    }),
                             "demo-buttons-" + std::to_string(c.bits)))
        << "button " << c.xButton << " with " << c.modifier;
    session_->ReleaseButton(c.xButton);
    if (*c.modifier) session_->KeyUp(c.modifier);
  }
}

TEST_F(PlatformDemoRealWindow, TypedKeysGiveTheirCodes) {
  for (const char* key : {"a", "shift+a", "ctrl+a", "Up", "F1", "F12"}) session_->PressKey(key);
  EXPECT_TRUE(ShowsPicture(*session_, HeadlessPicture([](HeadlessWindow& w) {
    for (int code : {97, 65, 1}) w.PressKey(std::uint8_t(code));
    for (int code : {72, 59, 134}) w.PressTwoCodeKey(std::uint8_t(code));
  }),
                           "demo-keys"));
}

TEST_F(PlatformDemoRealWindow, CloseRequestOnlyQueuesItsCodesAndEscapeEnds) {
  session_->RequestClose();
  EXPECT_TRUE(ShowsPicture(*session_, HeadlessPicture([](HeadlessWindow& w) { w.RequestClose(); }),
                           "demo-close-request"));
  EXPECT_FALSE(session_->WaitForExit(300ms).has_value()) << "a close request ended the program";
  session_->PressKey("Escape");
  EXPECT_EQ(session_->WaitForExit(), 0);
}

struct ProgramResult {
  int status = -1;
  std::string errors;
};

// Runs the demo with the given display settings in front of it; keeps what it wrote to stderr.
ProgramResult RunDemoWith(const std::string& environment) {
  const std::string command =
      "env -u DISPLAY -u WAYLAND_DISPLAY -u WAYLAND_SOCKET -u XDG_RUNTIME_DIR -u SDL_VIDEODRIVER " +
      environment + " '" + PLATFORM_DEMO_PATH + "' 2>&1 >/dev/null";
  ProgramResult result;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return result;
  char buffer[512];
  while (std::fgets(buffer, sizeof buffer, pipe)) result.errors += buffer;
  const int status = pclose(pipe);
  if (WIFEXITED(status)) result.status = WEXITSTATUS(status);
  return result;
}

void ExpectOneLineAndStatusOne(const ProgramResult& result, const std::string& reason) {
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(std::count(result.errors.begin(), result.errors.end(), '\n'), 1) << result.errors;
  EXPECT_NE(result.errors.find("PLATFORM DEMO"), std::string::npos) << result.errors;
  EXPECT_NE(result.errors.find(reason), std::string::npos) << result.errors;
}

// A desktop session has XDG_RUNTIME_DIR; a shell without one (ssh, a container) has not, and
// there the Wayland library would add a line of its own.
TEST(RealWindowWithoutDisplay, FailsToOpenWithOneLineAndStatusOne) {
  for (const std::string& runtimeDirectory :
       {std::string(), "XDG_RUNTIME_DIR=" + ::testing::TempDir()}) {
    SCOPED_TRACE(runtimeDirectory);
    ExpectOneLineAndStatusOne(RunDemoWith(runtimeDirectory), "no display");
  }
}

TEST(RealWindowOnASmallScreen, FailsToOpenWithOneLineAndStatusOne) {
  testing::PrivateXServer screen("640x480x24");
  ASSERT_FALSE(screen.Display().empty()) << "an Xvfb of 640 x 480 did not start or accept clients";
  ExpectOneLineAndStatusOne(RunDemoWith("DISPLAY=" + screen.Display()), "smaller than");
}

// Whether the server shuts down or dies, the program ends at once with one line saying so.
TEST(RealWindowLosingItsDisplay, EndsWithinTwoSecondsWithOneLineAndStatusOne) {
  for (int signal : {SIGTERM, SIGKILL}) {
    EXPECT_EQ(testing::FaultsOfDisplayLoss(
                  testing::RunAndLoseDisplay(PLATFORM_DEMO_PATH, "PLATFORM DEMO", signal),
                  "PLATFORM DEMO"),
              "")
        << "server ended by signal " << signal;
  }
}

}  // namespace
}  // namespace graphics
