#include <gtest/gtest.h>

#include "funcplot/funcplot_screen.h"
#include "funcplot/graph_plotter.h"
#include "funcplot/slide_table.h"
#include "graphics/testing/display_loss.h"
#include "graphics/testing/real_window.h"

namespace funcplot {
namespace {

using graphics::Rgb;
using graphics::testing::RealWindowSession;

constexpr Rgb kAxesCyan{84, 252, 252};
constexpr Rgb kExponentialRed{168, 0, 0};

struct Mark {
  int x, y;
  Rgb colour;
};

// One pixel that only the slide itself colours: a pixel beside the middle of a thick axis, where
// no dashed grid line passes, or the exponential's first point.
Mark MarkOfSlide(int n) {
  const Slide& s = Slides()[n - 1];
  if (n == 3) return {401, 5, kAxesCyan};
  if (n == 5) return {321, 5, kAxesCyan};
  if (n == 6) return {0, 239, kExponentialRed};
  const YRange range = FindYRange(s.func, s.graph.xMin, s.graph.xMax, s.graph.segments,
                                  {s.graph.yMin, s.graph.yMax});
  const PixelPoint origin = MapToPixel(
      {s.graph.xMin, s.graph.xMax, range.yMin, range.yMax, s.graph.area.x2, s.graph.area.y2}, 0, 0);
  return {5, origin.y + 1, kAxesCyan};
}

TEST(FuncPlotRealWindow, SlidesAdvanceOnKeysAndTheProgramEndsAfterTheSixth) {
  if (!graphics::testing::DisplayAvailable()) GTEST_SKIP() << "no X display";
  auto session = RealWindowSession::Start(FUNCPLOT_PATH, funcplot::kCaption);
  ASSERT_TRUE(session);
  for (int slide = 1; slide <= 6; ++slide) {
    const Mark mark = MarkOfSlide(slide);
    ASSERT_TRUE(session->WaitForPixel(mark.x, mark.y, mark.colour)) << "slide " << slide;
    session->PressKey("space");
  }
  EXPECT_EQ(session->WaitForExit(), 0);
}

TEST(FuncPlotRealWindow, ACloseRequestEndsTwoSlides) {
  if (!graphics::testing::DisplayAvailable()) GTEST_SKIP() << "no X display";
  auto session = RealWindowSession::Start(FUNCPLOT_PATH, funcplot::kCaption);
  ASSERT_TRUE(session);
  for (int slide : {1, 3, 5}) {
    const Mark mark = MarkOfSlide(slide);
    ASSERT_TRUE(session->WaitForPixel(mark.x, mark.y, mark.colour)) << "slide " << slide;
    session->RequestClose();
  }
  EXPECT_EQ(session->WaitForExit(), 0);
}

// It takes one key per graph; with hundreds typed at once the seven it needs are there at once.
TEST(FuncPlotRealWindow, AFloodOfKeysRunsThroughToTheEnd) {
  if (!graphics::testing::DisplayAvailable()) GTEST_SKIP() << "no X display";
  auto session = RealWindowSession::Start(FUNCPLOT_PATH, funcplot::kCaption);
  ASSERT_TRUE(session);
  session->Type(std::string(500, 'k'));
  EXPECT_EQ(session->WaitForExit(), 0);
}

// Lost while it waits for the key after its first graph.
TEST(FuncPlotRealWindow, EndsWithOneLineWhenItsDisplayGoesAway) {
  using namespace graphics::testing;
  EXPECT_EQ(
      FaultsOfDisplayLoss(RunAndLoseDisplay(FUNCPLOT_PATH, funcplot::kCaption), funcplot::kCaption),
      "");
}

}  // namespace
}  // namespace funcplot
