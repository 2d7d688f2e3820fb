// When a shown frame may wait for input: the pacing of the waits, the comparison with the picture
// on show, and the bell that ends a wait.
#include <gtest/gtest.h>

#include <thread>

#include "graphics/headless/headless_window.h"
#include "graphics/platform/idle_pacing.h"
#include "graphics/platform/input_bell.h"

namespace graphics {
namespace {

using std::chrono::microseconds;

// The wait doubles from 16667 microseconds with each quiet frame; after 133336 the next would be
// 266672, which the limit cuts to 250000. One frame that is not quiet gives 0 and puts the next
// quiet frame back at 16667, even when the growth had only begun.
TEST(IdlePacing, QuietFramesWaitOneRefreshThenLongerUpToTheLimitAndNewsStartsAgain) {
  IdlePacing pacing;
  const struct {
    bool quiet;
    long long waitMicroseconds;
  } kFrames[] = {
      {false, 0},      {true, 16'667},  {true, 33'334}, {true, 66'668}, {true, 133'336},
      {true, 250'000}, {true, 250'000}, {false, 0},     {false, 0},     {true, 16'667},
      {true, 33'334},  {false, 0},      {true, 16'667},
  };
  for (std::size_t i = 0; i < std::size(kFrames); ++i)
    EXPECT_EQ(pacing.Next(kFrames[i].quiet).count(), kFrames[i].waitMicroseconds) << "frame " << i;
}

// Settled counts the frames since news and stops at 3. The count starts at 0, so the first two
// frames reach 1 and 2 and only the third is settled. News in the middle of a count, as at frame
// 10, sets it back to 0, and frame 13 is the first settled one after it.
TEST(IdlePacing, NewsKeepsItsFrameAndTheTwoAfterItFromWaitingAsDoesTheOpening) {
  IdlePacing pacing;
  const struct {
    bool news;
    bool settled;
  } kFrames[] = {
      {false, false}, {false, false}, {false, true},  {true, false}, {false, false},
      {false, false}, {false, true},  {false, true},  {true, false}, {false, false},
      {true, false},  {false, false}, {false, false}, {false, true},
  };
  for (std::size_t i = 0; i < std::size(kFrames); ++i)
    EXPECT_EQ(pacing.Settled(kFrames[i].news), kFrames[i].settled) << "frame " << i;
}

// The headless window with the comparison in reach.
class ComparingWindow : public HeadlessWindow {
 public:
  using SurfacePlatform::ShownPictureRepeats;
};

class ShownPicture : public ::testing::Test {
 protected:
  void SetUp() override {
    std::int16_t driver = kDriver256Colours, mode = kMode800x600;
    ASSERT_TRUE(window.OpenGraphWindow(driver, mode, "TEST").opened);
  }
  // A two-page frame: a box on the hidden page, which is then shown.
  void Frame(std::int16_t page, std::int16_t right) {
    window.SetDrawPage(page);
    window.ClearScreen();
    window.FillBox(10, 10, right, 20);
    window.SetShownPage(page);
  }

  ComparingWindow window;
};

TEST_F(ShownPicture, TheOtherPageWithTheSamePixelsRepeatsAndOneDifferentPixelDoesNot) {
  Frame(1, 100);
  EXPECT_FALSE(window.ShownPictureRepeats()) << "the first picture after black";
  Frame(0, 100);
  EXPECT_TRUE(window.ShownPictureRepeats());
  Frame(1, 101);
  EXPECT_FALSE(window.ShownPictureRepeats());
  window.SetDrawPage(0);
  window.ClearScreen();
  window.FillBox(10, 10, 101, 20);
  // A line from a point to itself sets one pixel, here the last of the 800 x 600 page, so a
  // comparison that stopped short of the end would fail.
  window.DrawLine(799, 599, 799, 599);
  window.SetShownPage(0);
  EXPECT_FALSE(window.ShownPictureRepeats()) << "the last pixel differs";
}

TEST_F(ShownPicture, TheSamePageShownAgainRepeatsUnlessDrawnOnSince) {
  // Opening counts as drawing on page 0, so showing it the first time is no repeat; the second
  // show finds nothing drawn since.
  window.SetShownPage(0);
  EXPECT_FALSE(window.ShownPictureRepeats()) << "the window has just opened";
  window.SetShownPage(0);
  EXPECT_TRUE(window.ShownPictureRepeats());
  window.SetDrawPage(0);
  window.FillBox(0, 0, 3, 3);
  window.SetShownPage(0);
  EXPECT_FALSE(window.ShownPictureRepeats()) << "drawn on while shown";
  window.SetShownPage(0);
  EXPECT_TRUE(window.ShownPictureRepeats());
  window.SetDrawPage(2);
  window.FillBox(0, 0, 3, 3);
  window.SetShownPage(0);
  EXPECT_TRUE(window.ShownPictureRepeats()) << "drawn on a hidden page only";
}

TEST(InputBell, ARingBeforeOrDuringTheWaitEndsItWhateverItsLimit) {
  constexpr microseconds kHour = std::chrono::hours(1);
  InputBell bell;
  const std::uint64_t seen = bell.Rings();
  bell.Ring();
  bell.WaitPast(seen, kHour);  // returns at once: the ring came before the wait
  const std::uint64_t now = bell.Rings();
  // The ring may come before or after the wait below begins; the count, read under the bell's
  // lock, catches both. A missed ring would hold the test for the hour.
  std::thread ringer([&] { bell.Ring(); });
  bell.WaitPast(now, kHour);
  ringer.join();
  EXPECT_EQ(bell.Rings(), seen + 2);
}

}  // namespace
}  // namespace graphics
