/*
 * Checks the scene's numbers, mostly on the 800 by 600 surface, whose last column and row are 799
 * and 599. Positions are compared after rounding to pixels, while angles and curve parameters are
 * compared as exact doubles, because each step must start from the rounded value before it.
 */
#include "trigstudy/trig_scene.h"

#include <gtest/gtest.h>

#include <cmath>

#include "graphics/core/pixel_round.h"

namespace trigstudy {
namespace {

using graphics::PixelRound;

std::vector<int> Pixels(const std::vector<double>& positions) {
  std::vector<int> pixels;
  for (double p : positions) pixels.push_back(PixelRound(p));
  return pixels;
}

TEST(MakeTrigScene, LeftEdgeIsMinusPiWithThePointOnTheAxisLeftOfTheCentre) {
  const TrigScene scene = MakeTrigScene(799, 599, 0);
  EXPECT_EQ(scene.angle, static_cast<double>(-kPi));
  EXPECT_EQ(scene.angleSign, -1);
  EXPECT_EQ(scene.pointSide, -1);
  // The cosine of -pi is -1, so the point lies one unit left of the centre: 399.5 - 127.16 =
  // 272.34, pixel 272.
  EXPECT_EQ(PixelRound(scene.pointX),
            PixelRound(scene.centreX - static_cast<long double>(scene.unit)));
  EXPECT_EQ(PixelRound(scene.pointY), 300);
  EXPECT_LT(std::sin(static_cast<long double>(scene.angle)), 0)
      << "the kept -pi lies just past -pi";
}

TEST(MakeTrigScene, AngleIsNeverZeroOnAnOddWidthButIsAtTheMiddleOfAnEvenOne) {
  // The angle is 0 only where x is half of maxX. With 799 no column is: 399 gives -pi / 799 and
  // 400 gives pi / 799.
  EXPECT_EQ(MakeTrigScene(799, 599, 399).angleSign, -1);
  EXPECT_EQ(MakeTrigScene(799, 599, 400).angleSign, 1);
  const TrigScene middle = MakeTrigScene(800, 600, 400);
  EXPECT_EQ(middle.angle, 0.0);
  EXPECT_EQ(middle.angleSign, 0);
  // The two signs are independent: at angle 0 the point is a full unit right of the centre.
  EXPECT_EQ(middle.pointSide, 1);
}

TEST(MakeTrigScene, AngleMarkerLandsOnThePointersOwnColumn) {
  for (int pointerX = 0; pointerX <= 799; ++pointerX) {
    const TrigScene s = MakeTrigScene(799, 599, static_cast<std::uint16_t>(pointerX));
    // Scaling the angle by unit undoes the scene's formula, so x comes back up to rounding errors,
    // which must stay under half a pixel.
    ASSERT_EQ(PixelRound(static_cast<long double>(s.unit) * s.angle + s.centreX), pointerX);
  }
}

TEST(MakeTrigScene, PointerBeyondTheRightEdgeIsNotClamped) {
  // 1000 / 799 of a turn less pi is about 4.72 radians.
  EXPECT_GT(MakeTrigScene(799, 599, 1000).angle, kPi);
}

TEST(GridPositions, LinesOfTheFullSurfaceFallOnTheirPixels) {
  const TrigScene s = MakeTrigScene(799, 599, 0);
  // The unit is 799 / (2 pi) = 127.16, so the forward lines lie at 399.5, 526.66, 653.83 and
  // 780.99; the next, 908.16, is past the limit.
  const GridLines columns = GridPositions(s.centreX, s.unit, 799);
  EXPECT_EQ(Pixels(columns.forward), (std::vector<int>{400, 527, 654, 781}));
  EXPECT_EQ(Pixels(columns.backward), (std::vector<int>{272, 145, 18}));
  const GridLines rows = GridPositions(s.centreY, s.unit, 599);
  EXPECT_EQ(Pixels(rows.forward), (std::vector<int>{300, 427, 554}));
  EXPECT_EQ(Pixels(rows.backward), (std::vector<int>{172, 45}));
}

TEST(GridPositions, ForwardStopsBelowTheLimitAndBackwardKeepsZero) {
  const GridLines lines = GridPositions(4, 2, 8);
  EXPECT_EQ(lines.forward, (std::vector<double>{4, 6}));
  EXPECT_EQ(lines.backward, (std::vector<double>{2, 0}));
  // A start equal to the limit gives no forward line, and the first backward one would be -1.
  const GridLines none = GridPositions(0, 1, 0);
  EXPECT_TRUE(none.forward.empty());
  EXPECT_TRUE(none.backward.empty());
}

TEST(CurveParameters, SixtyFourStepsOfATenthFromMinusPiToJustBeyondPi) {
  const std::vector<double> t = CurveParameters();
  ASSERT_EQ(t.size(), 64u);
  EXPECT_EQ(t.front(), static_cast<double>(-kPi));
  EXPECT_GT(t.back(), kPi);
  // 63 steps of 0.1 from -3.1416 end at 3.1584.
  EXPECT_NEAR(t.back(), 3.158, 0.001);
  for (std::size_t k = 1; k < t.size(); ++k) {
    ASSERT_EQ(t[k], static_cast<double>(t[k - 1] + 0.1L)) << "each step starts from the kept value";
  }
}

TEST(ArcParameters, CountsRunFromTheAngleBackTowardsZero) {
  // The count is the number of whole tenths in the angle's size, plus one for the angle itself: x
  // = 100 gives -2.355, so 23 + 1 = 24.
  const struct {
    int pointerX;
    std::size_t count;
  } cases[] = {{0, 32},   {799, 32}, {100, 24}, {300, 8}, {500, 8},
               {599, 16}, {420, 2},  {399, 1},  {400, 1}, {401, 1}};
  for (const auto& c : cases) {
    const TrigScene s = MakeTrigScene(799, 599, static_cast<std::uint16_t>(c.pointerX));
    const std::vector<double> a = ArcParameters(s.angle, s.angleSign);
    ASSERT_EQ(a.size(), c.count) << "pointerX " << c.pointerX;
    EXPECT_EQ(a.front(), s.angle);
    EXPECT_GT(a.back() * s.angle, 0) << "pointerX " << c.pointerX;
  }
  EXPECT_TRUE(ArcParameters(0.0, 0).empty());
}

}  // namespace
}  // namespace trigstudy
