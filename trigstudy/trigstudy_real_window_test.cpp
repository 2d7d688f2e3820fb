#include <gtest/gtest.h>

#include "graphics/testing/display_loss.h"
#include "graphics/testing/real_window.h"
#include "trigstudy/trigstudy_screen.h"

namespace {

using graphics::testing::RealWindowSession;

constexpr graphics::Rgb kShownWhite{252, 252, 252};
constexpr graphics::Rgb kBlack{0, 0, 0};

TEST(TrigStudyRealWindow, TheTickFollowsThePointerAndAKeyEndsIt) {
  if (!graphics::testing::DisplayAvailable()) GTEST_SKIP() << "no X display";
  auto session = RealWindowSession::Start(TRIGSTUDY_PATH, trigstudy::kCaption);
  ASSERT_NE(session, nullptr);

  // Sweep in small steps as a hand would; the tick above the axis marks the pointer's column.
  for (int x = 100; x <= 600; x += 50) session->MovePointer(x, 150 + x / 10);
  EXPECT_TRUE(session->WaitForPixel(600, 296, kShownWhite));
  EXPECT_TRUE(session->WaitForPixel(100, 296, kBlack));
  for (int x = 600; x >= 250; x -= 50) session->MovePointer(x, 400);
  EXPECT_TRUE(session->WaitForPixel(250, 296, kShownWhite));
  EXPECT_TRUE(session->WaitForPixel(600, 296, kBlack));

  // Shift alone queues no key code, so the program still follows the pointer afterwards.
  session->KeyDown("shift_L");
  session->KeyUp("shift_L");
  session->MovePointer(450, 400);
  EXPECT_TRUE(session->WaitForPixel(450, 296, kShownWhite));

  session->PressKey("a");
  EXPECT_EQ(session->WaitForExit(), 0);
}

TEST(TrigStudyRealWindow, TheCloseBoxEndsIt) {
  if (!graphics::testing::DisplayAvailable()) GTEST_SKIP() << "no X display";
  auto session = RealWindowSession::Start(TRIGSTUDY_PATH, trigstudy::kCaption);
  ASSERT_NE(session, nullptr);
  session->RequestClose();
  EXPECT_EQ(session->WaitForExit(), 0);
}

// The first key ends it; the hundreds behind it must not keep it from ending.
TEST(TrigStudyRealWindow, AFloodOfKeysEndsIt) {
  if (!graphics::testing::DisplayAvailable()) GTEST_SKIP() << "no X display";
  auto session = RealWindowSession::Start(TRIGSTUDY_PATH, trigstudy::kCaption);
  ASSERT_NE(session, nullptr);
  session->Type(std::string(500, 'k'));
  EXPECT_EQ(session->WaitForExit(), 0);
}

TEST(TrigStudyRealWindow, EndsWithOneLineWhenItsDisplayGoesAway) {
  using namespace graphics::testing;
  EXPECT_EQ(FaultsOfDisplayLoss(RunAndLoseDisplay(TRIGSTUDY_PATH, trigstudy::kCaption),
                                trigstudy::kCaption),
            "");
}

}  // namespace
