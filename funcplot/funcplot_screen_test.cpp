/*
 * Plays whole runs of RunFuncPlot without a display, against a headless window, a call recorder,
 * or a recorder placed in front of the window. The recorder shows the order of the calls, the
 * window what they leave on the shown page. Keys come from handlers tied to the n-th NextKey call:
 * a handler looks at the finished slide, then supplies the codes that let the run go on. The last
 * test compares calls and pictures together with stored digests.
 */
#include "funcplot/funcplot_screen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "graphics/core/page.h"
#include "graphics/headless/call_recorder.h"
#include "graphics/headless/frame_digests.h"
#include "graphics/headless/headless_window.h"

namespace funcplot {
namespace {

using Calls = std::vector<std::string>;
using graphics::HeadlessWindow;
using graphics::Rgb;

constexpr Rgb kBlack{0, 0, 0};

// Edges are inclusive, so {300, 400} is a rectangle of 301 by 401 pixels.
struct SlideLook {
  int right, bottom;  // the rectangle, from (0, 0)
  Rgb curve;
};

// Indexed by slide - 1. The third rectangle reaches 799, 599, the last column and row of the
// 800x600 mode, so that slide has no outside to check there.
const SlideLook kLooks[6] = {
    {300, 400, {84, 252, 252}}, {300, 400, {252, 84, 84}}, {799, 599, {84, 252, 84}},
    {400, 400, {168, 0, 168}},  {639, 200, {0, 168, 168}}, {639, 479, {168, 0, 0}},
};

// Ink of the curve's colour inside the slide's rectangle, and nothing at all outside it.
void ExpectSlide(const std::vector<Rgb>& picture, int slide) {
  // Slides count from 1 here, as the NextKey calls do, and the table from 0.
  const SlideLook& look = kLooks[slide - 1];
  bool curveSeen = false;
  bool outsideClean = true;
  for (int y = 0; y < graphics::kSurfaceHeight; ++y) {
    for (int x = 0; x < graphics::kSurfaceWidth; ++x) {
      // The picture is one flat list, row after row.
      const Rgb pixel = picture[y * graphics::kSurfaceWidth + x];
      if (x <= look.right && y <= look.bottom) {
        curveSeen = curveSeen || pixel == look.curve;
      } else {
        outsideClean = outsideClean && pixel == kBlack;
      }
    }
  }
  EXPECT_TRUE(curveSeen) << "slide " << slide;
  EXPECT_TRUE(outsideClean) << "slide " << slide;
}

TEST(FuncPlotScreen, MakesItsCallsInOrder) {
  graphics::CallRecorder recorder;  // without a window every NextKey answers at once
  EXPECT_EQ(RunFuncPlot(recorder), 0);
  const Calls& calls = recorder.Calls();
  EXPECT_EQ(calls.front(), "OpenGraphWindow(3, 6, \"GRAFICE DE FUNCTII\")");
  EXPECT_EQ(calls.back(), "CloseGraphWindow()");
  // Positions of the NextKey calls in the list; the checks on order below are made relative to
  // them.
  std::vector<std::size_t> keys;
  for (std::size_t i = 0; i < calls.size(); ++i) {
    if (calls[i] == "NextKey()") keys.push_back(i);
    EXPECT_FALSE(calls[i].starts_with("SetShownPage") || calls[i].starts_with("SetDrawPage") ||
                 calls[i].starts_with("DrawTextAt") || calls[i].starts_with("Pointer"))
        << calls[i];
  }
  ASSERT_EQ(keys.size(), 6u);
  // The clear must come straight after the key, while the drawing area is still that slide's
  // rectangle.
  for (std::size_t key : keys) EXPECT_EQ(calls[key + 1], "ClearDrawArea()");
  EXPECT_EQ(calls[keys[5] + 2], "CloseGraphWindow()");
  // The first question about the screen's size has to come from the third slide, the one that
  // fills the screen: after the second key and before the third.
  const auto edges = std::find(calls.begin(), calls.end(), "ScreenMaxX()");
  // Also fails when ScreenMaxX was not found, as the distance is then 0, and it keeps edges + 1
  // and edges + 2 inside the list.
  ASSERT_GT(calls.end() - edges, 2);
  EXPECT_EQ(*(edges + 1), "ScreenMaxY()");
  EXPECT_EQ(*(edges + 2), "SetDrawArea(0, 0, 799, 599, 1)");
  EXPECT_GT(edges - calls.begin(), static_cast<long>(keys[1]));
  EXPECT_LT(edges - calls.begin(), static_cast<long>(keys[2]));
}

TEST(FuncPlotScreen, ShowsSixSlidesOneKeyEachAndEndsAfterTheSixth) {
  HeadlessWindow window;
  for (int slide = 1; slide <= 6; ++slide) {
    // The slide number is captured by value because the handler runs inside RunFuncPlot, after
    // this loop has ended.
    window.AtNextKey(slide, [slide](HeadlessWindow& w) {
      ExpectSlide(w.ShownPicture(), slide);
      w.PressKey('a');
    });
  }
  EXPECT_EQ(RunFuncPlot(window), 0);
  EXPECT_EQ(window.Caption(), "GRAFICE DE FUNCTII");
  EXPECT_EQ(window.NextKeyCalls(), 6);
  EXPECT_TRUE(window.WasClosed());
}

// One such key answers two NextKey calls, so no handler is set for the second: the next one runs
// at call 3 and must find the third slide.
TEST(FuncPlotScreen, ATwoCodeKeyEndsTwoSlides) {
  HeadlessWindow window;
  window.AtNextKey(1, [](HeadlessWindow& w) { w.PressTwoCodeKey(72); });
  window.AtNextKey(3, [](HeadlessWindow& w) {
    ExpectSlide(w.ShownPicture(), 3);
    w.PressKey(' ');
  });
  for (int n = 4; n <= 6; ++n) window.AtNextKey(n, [](HeadlessWindow& w) { w.PressKey(' '); });
  EXPECT_EQ(RunFuncPlot(window), 0);
  EXPECT_EQ(window.NextKeyCalls(), 6);
}

// Each request counts as two key codes, so three made during the first wait answer all six.
TEST(FuncPlotScreen, ThreeCloseRequestsEndTheProgram) {
  HeadlessWindow window;
  window.AtNextKey(1, [](HeadlessWindow& w) {
    for (int i = 0; i < 3; ++i) w.RequestClose();
  });
  EXPECT_EQ(RunFuncPlot(window), 0);
  EXPECT_EQ(window.NextKeyCalls(), 6);
  EXPECT_TRUE(window.WasClosed());
}

// Looks at the shown page each time a rectangle is cleared.
class ClearWatcher : public graphics::CallRecorder {
 public:
  explicit ClearWatcher(HeadlessWindow& window) : CallRecorder(&window), window_(window) {}
  // The base call goes first, so that the window has done the clearing before its picture is read.
  // The whole page is tested, not just the rectangle, which also catches ink left elsewhere.
  void ClearDrawArea() override {
    CallRecorder::ClearDrawArea();
    const std::vector<Rgb> picture = window_.ShownPicture();
    blackAfterClear.push_back(
        std::all_of(picture.begin(), picture.end(), [](Rgb c) { return c == kBlack; }));
  }
  std::vector<bool> blackAfterClear;

 private:
  HeadlessWindow& window_;
};

TEST(FuncPlotScreen, NothingOfASlideRemainsUnderTheNext) {
  HeadlessWindow window;
  for (int n = 1; n <= 6; ++n) window.AtNextKey(n, [](HeadlessWindow& w) { w.PressKey(13); });
  ClearWatcher watcher(window);
  EXPECT_EQ(RunFuncPlot(watcher), 0);
  // Each plot clears its rectangle first, and the program clears it after each key.
  EXPECT_EQ(watcher.blackAfterClear, std::vector<bool>(12, true));
}

TEST(FuncPlotScreen, AWindowThatCannotOpenEndsWithStatusOneAndOneLine) {
  HeadlessWindow window;
  window.FailToOpen("no display");
  testing::internal::CaptureStderr();
  EXPECT_EQ(RunFuncPlot(window), 1);
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
  EXPECT_NE(said.find("no display"), std::string::npos) << said;
  // The run must return before it draws or waits for anything.
  EXPECT_EQ(window.NextKeyCalls(), 0);
}

// Every call and every slide stay exactly as the frame digests recorded them. A failure names the
// first slide that differs and writes its picture and calls; TG_UPDATE_DIGESTS=1 writes the list
// anew after a deliberate change.
TEST(RecordedRun, SixSlidesMakeTheSameCallsAndPages) {
  HeadlessWindow window;
  // Passes the calls on to the window, so one run yields both the call list and the pictures.
  graphics::CallRecorder recorder(&window);
  graphics::FrameDigests digests(TG_SOURCE_DIR "/funcplot/recorded_run.digests");
  for (int key = 1; key <= 6; ++key) {
    window.AtNextKey(key, [&](HeadlessWindow& w) {
      // The frame is taken before the key is pressed, while the slide is still on the page.
      digests.AddFrame(recorder, w);
      w.PressKey(' ');
    });
  }
  ASSERT_EQ(RunFuncPlot(recorder), 0);
  // The clear and the close after the sixth key belong to no slide's frame; they make up the
  // seventh entry counted below.
  digests.AddLastCalls(recorder);
  EXPECT_EQ(digests.Frames(), 6u + 1);
  EXPECT_EQ(digests.Check(), "");
}

}  // namespace
}  // namespace funcplot
