/*
 * Checks drawing, page switching, clipping, keys and pointer through a headless window, reading
 * results back as the RGB of the shown page. Drawing on a hidden page is therefore invisible to a
 * check until the pages are switched. The fixture gives each of its tests a freshly opened window;
 * the tests of opening and of scripted steps build their own.
 */
#include "graphics/platform/surface_platform.h"

#include <gtest/gtest.h>

#include "graphics/headless/headless_window.h"

namespace graphics {
namespace {

constexpr Rgb kBlack{0, 0, 0};
// White reads back as 252 per channel, since the picture holds palette colours; this is entry 15,
// the default of pen and fill.
constexpr Rgb kShownWhite{252, 252, 252};

class OpenWindow : public ::testing::Test {
 protected:
  // A failed ASSERT here keeps the test body from running on a window that did not open.
  void SetUp() override {
    std::int16_t driver = kDriver256Colours, mode = kMode800x600;
    ASSERT_TRUE(window.OpenGraphWindow(driver, mode, "TEST").opened);
  }
  // Rows follow one another, so with 800 pixels a row (400, 300) is element 300 * 800 + 400 =
  // 240400.
  Rgb Shown(int x, int y) const {
    return window.ShownPicture()[std::size_t(y) * kSurfaceWidth + x];
  }

  HeadlessWindow window;
};

TEST(OpenGraphWindow, RefusesOtherModesAndReportsFailureWithAReason) {
  HeadlessWindow window;
  std::int16_t driver = 9, mode = 2;
  OpenStatus status = window.OpenGraphWindow(driver, mode, "X");
  EXPECT_FALSE(status.opened);
  EXPECT_NE(status.reason.find("driver code 9"), std::string::npos);

  HeadlessWindow broken;
  broken.FailToOpen("no display");
  // Accepted codes again, so that the failure comes from FailToOpen and not from the mode check.
  driver = kDriver256Colours;
  mode = kMode800x600;
  ::testing::internal::CaptureStderr();
  EXPECT_FALSE(OpenGraphWindowOrReport(broken, driver, mode, "CAPTION"));
  EXPECT_EQ(::testing::internal::GetCapturedStderr(),
            "cannot open the graphics window \"CAPTION\": no display\n");
}

TEST_F(OpenWindow, StartsBlackOnPageZeroWithAWhiteSolidPen) {
  EXPECT_EQ(window.ShownPageNumber(), 0);
  EXPECT_EQ(window.ScreenMaxX(), 799);
  EXPECT_EQ(window.ScreenMaxY(), 599);
  // ASSERT stops at the first wrong pixel instead of reporting up to 480000 of them.
  for (Rgb pixel : window.ShownPicture()) ASSERT_EQ(pixel, kBlack);
  window.FillBox(10, 10, 12, 12);
  EXPECT_EQ(Shown(10, 10), kShownWhite);
  EXPECT_EQ(Shown(12, 12), kShownWhite);
  EXPECT_EQ(Shown(13, 12), kBlack);
  window.DrawLine(0, 100, 799, 100);
  EXPECT_EQ(Shown(0, 100), kShownWhite);
  EXPECT_EQ(Shown(799, 100), kShownWhite);
  EXPECT_FALSE(window.KeyWaiting());
  EXPECT_EQ(window.PointerX(), 0);
  EXPECT_EQ(window.PointerButtons(), 0);
}

TEST_F(OpenWindow, DrawingOnAHiddenPageShowsOnlyAfterTheSwitch) {
  window.SetDrawPage(1);
  window.FillBox(0, 0, 799, 599);
  EXPECT_EQ(Shown(400, 300), kBlack);
  window.SetShownPage(1);
  EXPECT_EQ(Shown(400, 300), kShownWhite);
  // Page 1 is still the draw page and now also the shown one, so clearing it shows at once.
  window.ClearScreen();
  EXPECT_EQ(Shown(400, 300), kBlack);
  window.SetShownPage(7);  // not a page: ignored
  EXPECT_EQ(window.ShownPageNumber(), 1);
}

TEST_F(OpenWindow, DrawAreaOffsetsCoordinatesAndClipsOnlyWhenAsked) {
  window.SetDrawArea(100, 100, 199, 149, true);
  // Relative to the area's corner this spans 50 to 600 both ways, and the clip cuts it to 100..199
  // by 100..149.
  window.FillBox(-50, -50, 500, 500);
  EXPECT_EQ(Shown(100, 100), kShownWhite);
  EXPECT_EQ(Shown(199, 149), kShownWhite);
  EXPECT_EQ(Shown(99, 100), kBlack);
  EXPECT_EQ(Shown(200, 149), kBlack);
  EXPECT_EQ(Shown(199, 150), kBlack);

  window.SetDrawArea(300, 300, 309, 309, false);
  window.FillBox(0, 0, 20, 0);
  EXPECT_EQ(Shown(300, 300), kShownWhite);
  EXPECT_EQ(Shown(320, 300), kShownWhite);  // no clipping: beyond the area's right edge

  // (150, 120) is still white from the first box, so black there proves the clearing.
  window.SetDrawArea(100, 100, 199, 149, true);
  window.ClearDrawArea();
  EXPECT_EQ(Shown(150, 120), kBlack);
  EXPECT_EQ(Shown(320, 300), kShownWhite);  // outside the area: kept
}

TEST_F(OpenWindow, FarCoordinatesAreSafe) {
  window.SetDrawArea(700, 500, 799, 599, false);
  // With the offset added, x runs from -32068 to 33467, beyond 16 bits; the sums need a wider type
  // for the box to cover (0, 0).
  window.FillBox(32767, 32767, -32768, -32768);
  window.DrawLine(-32768, -32768, 32767, 32767);
  window.DrawCircle(32767, -32768, 32767);
  window.DrawTextAt(-32768, 32767, "far away");
  EXPECT_EQ(Shown(0, 0), kShownWhite);
}

TEST_F(OpenWindow, CurrentPositionFollowsLinesAndMovesButNotCircles) {
  window.MovePen(10, 20);
  window.LineToPoint(30, 20);
  EXPECT_EQ(Shown(10, 20), kShownWhite);
  EXPECT_EQ(Shown(30, 20), kShownWhite);
  window.DrawCircle(400, 300, 50);
  window.LineToPoint(30, 40);  // continues from (30, 20), not from the circle
  EXPECT_EQ(Shown(30, 30), kShownWhite);
  // A line leaves the current position at its second end, so the next one runs down x = 110 from y
  // = 100.
  window.DrawLine(100, 100, 110, 100);
  window.LineToPoint(110, 110);
  EXPECT_EQ(Shown(110, 105), kShownWhite);
}

TEST_F(OpenWindow, EmptyFillUsesTheBackgroundAndNamedColoursShowAsTheirNearestEntry) {
  window.FillBox(0, 0, 9, 9);
  // An empty fill still paints: it covers the white with background and ignores the cyan passed
  // along.
  window.SetFillPattern(kEmptyFill, kCyan);
  window.FillBox(2, 2, 3, 3);
  EXPECT_EQ(Shown(2, 2), kBlack);
  window.SetFillPattern(kSolidFill, kCyan);
  window.FillBox(5, 5, 5, 5);
  EXPECT_EQ(Shown(5, 5), (Rgb{0, 252, 252}));
  window.SetFillPattern(kSolidFill, PaletteColour{12});
  window.FillBox(6, 6, 6, 6);
  EXPECT_EQ(Shown(6, 6), (Rgb{252, 84, 84}));
}

TEST_F(OpenWindow, NothingChangesAfterClose) {
  window.CloseGraphWindow();
  window.FillBox(0, 0, 799, 599);
  // The picture stays readable after closing, which lets the test see that the white fill was
  // dropped.
  EXPECT_EQ(Shown(0, 0), kBlack);
}

TEST(HeadlessWindow, RunsStepsAtChosenCallsAndEndsARunThatWouldHang) {
  HeadlessWindow window;
  std::int16_t driver = kDriver256Colours, mode = kMode800x600;
  ASSERT_TRUE(window.OpenGraphWindow(driver, mode, "T").opened);
  // Runs within the second SetShownPage call, so no key is waiting after the first.
  window.AtShownPage(2, [](HeadlessWindow& w) {
    w.MovePointer(-1, 70000);
    w.SetButtons(kLeftButton | kShiftHeld);
    w.RequestClose();
  });
  window.SetShownPage(1);
  EXPECT_FALSE(window.KeyWaiting());
  window.SetShownPage(0);
  EXPECT_EQ(window.PointerX(), 65535);  // positions wrap as 16-bit values
  EXPECT_EQ(window.PointerY(), 70000 - 65536);
  EXPECT_EQ(window.PointerButtons(), 9);
  // The close request reaches the program as a key pair, 0 and then 107; with both read, a further
  // NextKey throws instead of waiting forever.
  EXPECT_EQ(window.NextKey(), 0);
  EXPECT_EQ(window.NextKey(), 107);
  EXPECT_THROW(window.NextKey(), ScriptExhausted);
  // Two pages have been shown by now, and under a limit of 3 the next call already throws.
  window.LimitFrames(3);
  EXPECT_THROW(window.SetShownPage(1), ScriptExhausted);
}

}  // namespace
}  // namespace graphics
