#include "trigstudy/trigstudy_screen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "graphics/headless/call_recorder.h"
#include "graphics/headless/frame_digests.h"
#include "graphics/headless/headless_window.h"
#include "trigstudy/trig_drawing.h"

namespace trigstudy {
namespace {

using graphics::HeadlessWindow;
using graphics::Rgb;

constexpr Rgb kShownWhite{252, 252, 252};
constexpr Rgb kShownDarkGrey{84, 84, 84};
constexpr Rgb kShownLightGrey{168, 168, 168};
constexpr Rgb kBlack{0, 0, 0};

TEST(TrigStudyScreen, AnyKeyCodeEndsItAtTheEndOfTheFrameAndStaysUnread) {
  const struct {
    const char* name;
    HeadlessWindow::Step press;
  } cases[] = {
      {"a character", [](HeadlessWindow& w) { w.PressKey('q'); }},
      {"a two-code key", [](HeadlessWindow& w) { w.PressTwoCodeKey(72); }},
      {"a close request", [](HeadlessWindow& w) { w.RequestClose(); }},
  };
  for (const auto& c : cases) {
    HeadlessWindow window;
    window.LimitFrames(20);
    window.AtShownPage(3, c.press);
    EXPECT_EQ(RunTrigStudy(window), 0) << c.name;
    EXPECT_EQ(window.ShownPageCalls(), 3) << c.name;
    EXPECT_TRUE(window.WasClosed()) << c.name;
    EXPECT_EQ(window.Caption(), "STUDIU TRIGONOMETRIE");
    EXPECT_TRUE(window.KeyWaiting()) << c.name;
  }
}

TEST(TrigStudyScreen, AWindowThatCannotOpenEndsWithStatusOneAndOneLine) {
  HeadlessWindow window;
  window.FailToOpen("no display");
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(RunTrigStudy(window), 1);
  const std::string error = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(std::count(error.begin(), error.end(), '\n'), 1);
  EXPECT_NE(error.find("no display"), std::string::npos);
  EXPECT_FALSE(window.WasClosed());
}

// The picture of the second frame, the first complete one on the shown page.
std::vector<Rgb> PictureWithPointer(int x, int y, std::uint16_t buttons) {
  HeadlessWindow window;
  window.MovePointer(x, y);
  window.SetButtons(buttons);
  std::vector<Rgb> picture;
  window.AtShownPage(2, [&picture](HeadlessWindow& w) {
    picture = w.ShownPicture();
    w.PressKey(27);
  });
  EXPECT_EQ(RunTrigStudy(window), 0);
  return picture;
}

TEST(TrigStudyScreen, AxesGridTickAndCircleLieOnTheirPixels) {
  const std::vector<Rgb> picture = PictureWithPointer(300, 200, 0);
  ASSERT_EQ(picture.size(), 800u * 600u);
  auto at = [&picture](int x, int y) { return picture[static_cast<std::size_t>(y) * 800 + x]; };
  const struct {
    int x, y;
    Rgb colour;
    const char* what;
  } cases[] = {
      {400, 10, kShownWhite, "vertical axis"},
      {100, 300, kShownWhite, "horizontal axis"},
      {654, 300, kShownWhite, "horizontal axis over a grid column"},
      {400, 554, kShownDarkGrey, "grid row over the vertical axis"},
      {700, 427, kShownDarkGrey, "grid row"},
      {18, 100, kShownDarkGrey, "leftmost grid column"},
      {300, 296, kShownWhite, "tick above the axis"},
      {300, 305, kShownWhite, "tick below the axis"},
      {301, 296, kBlack, "beside the tick"},
      {400, 173, kShownLightGrey, "circle top over the axis"},
      {400, 427, kShownLightGrey, "circle bottom over the axis and a grid row"},
      {273, 300, kShownLightGrey, "circle's left end"},
      {527, 300, kShownLightGrey, "circle's right end over a grid column"},
      {527, 100, kShownDarkGrey, "grid column clear of the circle"},
  };
  for (const auto& c : cases) EXPECT_EQ(at(c.x, c.y), c.colour) << c.what;
}

TEST(TrigStudyScreen, ButtonsAndVerticalMovementChangeNothing) {
  const std::vector<Rgb> still = PictureWithPointer(300, 200, 0);
  EXPECT_EQ(PictureWithPointer(300, 10, 0), still);
  EXPECT_EQ(PictureWithPointer(300, 590, 1 | 2 | 8), still);
  EXPECT_NE(PictureWithPointer(301, 200, 0), still);
}

// The chosen x is drawn until the pointer is first somewhere else than when the window opened,
// whatever the buttons do; from then on the pointer's x, even back at the opening place.
TEST(TrigStudyFrom, ShowsTheChosenXUntilThePointerFirstMoves) {
  HeadlessWindow window;
  window.MovePointer(10, 20);
  std::vector<std::vector<Rgb>> pictures;
  std::vector<std::uint16_t> shownX;
  TrigStudyFrom study(533);
  const auto take = [&](HeadlessWindow& w) {
    pictures.push_back(w.ShownPicture());
    shownX.push_back(study.ShownX());
  };
  window.AtShownPage(2, [&](HeadlessWindow& w) { take(w), w.SetButtons(1); });
  window.AtShownPage(4, [&](HeadlessWindow& w) { take(w), w.MovePointer(10, 21); });
  window.AtShownPage(6, [&](HeadlessWindow& w) { take(w), w.MovePointer(10, 20); });
  window.AtShownPage(8, [&](HeadlessWindow& w) { take(w), w.PressKey(27); });
  EXPECT_EQ(study.ShownX(), 533);
  ASSERT_EQ(study.Run(window), 0);
  EXPECT_EQ(pictures[0], PictureWithPointer(533, 300, 0));
  EXPECT_EQ(pictures[1], pictures[0]);
  EXPECT_EQ(pictures[2], PictureWithPointer(10, 300, 0));
  EXPECT_EQ(pictures[3], pictures[2]);
  EXPECT_EQ(shownX, (std::vector<std::uint16_t>{533, 533, 10, 10}));
}

// A surface whose size changes from frame to frame, seen through the call recorder; it asks to
// end after the last size.
class ResizingSurface : public graphics::CallRecorder {
 public:
  struct Size {
    std::int16_t maxX, maxY;
  };
  explicit ResizingSurface(std::vector<Size> sizes) : sizes_(std::move(sizes)) {}
  std::int16_t ScreenMaxX() override { return Now().maxX; }
  std::int16_t ScreenMaxY() override { return Now().maxY; }
  void SetShownPage(std::int16_t page) override {
    ++frames_;
    CallRecorder::SetShownPage(page);
  }
  bool KeyWaiting() override { return frames_ >= int(sizes_.size()); }
  Size Now() const { return sizes_[std::size_t(frames_ - 1)]; }

 private:
  std::vector<Size> sizes_;
  int frames_ = 0;
};

// The grid and curves kept from one frame serve the next only on the same surface: after each
// change of size a frame draws what a frame of that size drawn alone draws.
TEST(TrigStudyScreen, AFrameAfterTheSurfaceChangesSizeDrawsForTheNewSize) {
  const std::vector<ResizingSurface::Size> sizes = {{799, 599}, {799, 599}, {639, 479},
                                                    {639, 599}, {799, 599}, {320, 200}};
  ResizingSurface surface(sizes);
  surface.RecordQueries(false);
  ASSERT_EQ(RunTrigStudy(surface), 0);
  std::vector<std::vector<std::string>> frames;
  for (const std::string& call : surface.Calls()) {
    if (call.starts_with("SetDrawPage(")) frames.emplace_back();
    if (!frames.empty()) frames.back().push_back(call);
  }
  ASSERT_EQ(frames.size(), sizes.size());
  for (std::size_t k = 0; k < sizes.size(); ++k) {
    graphics::CallRecorder alone;
    DrawTrigFrame(alone, MakeTrigScene(sizes[k].maxX, sizes[k].maxY, 0), sizes[k].maxX,
                  sizes[k].maxY);
    // Page switch, clear and thin pen come first; the frame's drawing follows.
    const std::vector<std::string> drawn(frames[k].begin() + 4,
                                         frames[k].begin() + 4 + alone.Calls().size());
    EXPECT_EQ(drawn, alone.Calls()) << "frame " << k;
  }
}

// Every call and every shown page of a sweep stay exactly as the frame digests recorded them: the
// pointer on every column, then beyond the right edge, at changing heights and buttons. A failure
// names the first frame that differs and writes its picture and calls; TG_UPDATE_DIGESTS=1 writes
// the list anew after a deliberate change.
TEST(RecordedRun, PointerSweepMakesTheSameCallsAndPages) {
  HeadlessWindow window;
  graphics::CallRecorder recorder(&window);
  graphics::FrameDigests digests(TG_SOURCE_DIR "/trigstudy/recorded_run.digests");
  constexpr int kBeyond[] = {800, 801, 1000, 4000, 65535};
  constexpr int kFrames = 800 + 5;
  for (int frame = 1; frame <= kFrames; ++frame) {
    window.AtShownPage(frame, [&, frame](HeadlessWindow& w) {
      digests.AddFrame(recorder, w);
      w.MovePointer(frame <= 800 ? frame - 1 : kBeyond[frame - 801], frame * 7 % 600);
      w.SetButtons(frame % 5 == 0 ? graphics::kLeftButton : 0);
      if (frame == kFrames) w.PressKey(' ');
    });
  }
  ASSERT_EQ(RunTrigStudy(recorder), 0);
  digests.AddLastCalls(recorder);
  EXPECT_EQ(digests.Frames(), std::size_t(kFrames) + 1);
  EXPECT_EQ(digests.Check(), "");
}

}  // namespace
}  // namespace trigstudy
