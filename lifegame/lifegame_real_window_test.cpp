#include <gtest/gtest.h>

#include "graphics/testing/display_loss.h"
#include "graphics/testing/real_window.h"
#include "lifegame/lifegame_screen.h"

namespace lifegame {
namespace {

using graphics::Rgb;
using graphics::testing::RealWindowSession;

constexpr Rgb kShownCyan{0, 252, 252};
constexpr Rgb kBlack{0, 0, 0};

TEST(LifeGameRealWindow, ClicksToggleSpaceStepsEscapeEnds) {
  if (!graphics::testing::DisplayAvailable()) GTEST_SKIP() << "no X display";
  auto game = RealWindowSession::Start(LIFEGAME_PATH, lifegame::kCaption);
  ASSERT_TRUE(game) << "the window did not appear";

  // A vertical blinker in column 10, rows 9 to 11 (cells 16 pixels apart below x 400).
  for (int y : {152, 168, 184}) {
    game->MovePointer(168, y);
    // Held until it shows: the game samples the buttons once per frame, as a person's click lasts.
    game->PressButton(1);
    ASSERT_TRUE(game->WaitForPixel(168, y, kShownCyan))
        << "the press at y " << y << " toggled nothing";
    game->ReleaseButton(1);
  }

  game->RequestClose();  // ignored
  game->PressKey("space");
  EXPECT_TRUE(game->WaitForPixel(152, 168, kShownCyan)) << "the blinker did not turn";
  EXPECT_TRUE(game->WaitForPixel(168, 152, kBlack));

  game->PressKey("Escape");
  EXPECT_EQ(game->WaitForExit(), 0);
}

// Hundreds of keys the game ignores, faster than it takes them (one a frame): the queue keeps the
// latest, so a click still toggles at once and an Escape typed right after still ends it.
TEST(LifeGameRealWindow, AFloodOfKeysLeavesItResponsive) {
  if (!graphics::testing::DisplayAvailable()) GTEST_SKIP() << "no X display";
  auto game = RealWindowSession::Start(LIFEGAME_PATH, lifegame::kCaption);
  ASSERT_TRUE(game) << "the window did not appear";
  std::string flood;
  for (int i = 0; i < 20; ++i) flood += "qwertyuiopasdfghjklzxcvbnm1234567890";
  game->Type(flood);
  game->MovePointer(168, 152);
  game->PressButton(1);
  EXPECT_TRUE(game->WaitForPixel(168, 152, kShownCyan)) << "a click after the flood did nothing";
  game->ReleaseButton(1);
  game->Type(flood);
  game->PressKey("Escape");
  EXPECT_EQ(game->WaitForExit(), 0);
}

TEST(LifeGameRealWindow, EndsWithOneLineWhenItsDisplayGoesAway) {
  using namespace graphics::testing;
  EXPECT_EQ(
      FaultsOfDisplayLoss(RunAndLoseDisplay(LIFEGAME_PATH, lifegame::kCaption), lifegame::kCaption),
      "");
}

}  // namespace
}  // namespace lifegame
