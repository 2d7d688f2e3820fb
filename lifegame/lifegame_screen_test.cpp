/*
 * Runs the whole game loop against a headless window and checks its calls and its shown pages.
 * Steps hung on a frame's page flip feed the input and take pictures; a recorder placed between
 * game and window lists the calls. One timing underlies the frame numbers: the loop reads the
 * pointer, flips the pages, reads a key, draws and toggles, then steps. So a press given at frame
 * 1 toggles in frame 2, is drawn by frame 3 and is seen at frame 4.
 */
#include "lifegame/lifegame_screen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "graphics/headless/call_recorder.h"
#include "graphics/headless/frame_digests.h"
#include "graphics/headless/headless_window.h"

namespace lifegame {
namespace {

using graphics::HeadlessWindow;
using graphics::Rgb;
using RgbPixels = std::vector<Rgb>;  // a shown page, row by row
using Cell = std::pair<int, int>;    // column, row

constexpr int kWidth = 800;
constexpr int kHeight = 600;
constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kShownRed{252, 0, 0};
constexpr Rgb kShownCyan{0, 252, 252};
constexpr Rgb kShownWhite{252, 252, 252};
constexpr int kVisibleRows = 38;  // row 37 shows its top lines only

// The k-th column (and row) edge of the 800 x 600 window: 0, 16, ..., 400, 415, 431, ..., 799.
constexpr int Edge(int k) { return k <= 25 ? 16 * k : 16 * k - 1; }

Rgb At(const RgbPixels& picture, int x, int y) { return picture[y * kWidth + x]; }

// A pixel well inside the cell and inside the window.
Rgb InsideCell(const RgbPixels& picture, int column, int row) {
  return At(picture, Edge(column) + 5, Edge(row) + 5);
}

// The result is sorted by column, then row, so an expected list must be too. Row 38 would be
// sampled at y 612, past the picture, which is why the rows stop at 37.
std::vector<Cell> CyanCells(const RgbPixels& picture) {
  std::vector<Cell> live;
  for (int c = 0; c < 50; ++c) {
    for (int r = 0; r < kVisibleRows; ++r) {
      if (InsideCell(picture, c, r) == kShownCyan) live.emplace_back(c, r);
    }
  }
  return live;
}

// The text as a second window draws it alone: white ink where it has ink, nothing else.
RgbPixels TextAlone(const std::string& text) {
  HeadlessWindow window;
  // Driver, mode, font and anchor repeat what the game passes, since another size or anchor would
  // move the ink. No page is chosen: the text has to land on the page a newly opened window shows.
  std::int16_t driver = 3, mode = 6;
  window.OpenGraphWindow(driver, mode, "TEXT");
  window.SetTextFont(3, 0, 2);
  window.SetTextAnchor(0, 0);
  window.SetPenColour(graphics::kWhite);
  window.DrawTextAt(0, 0, text);
  return window.ShownPicture();
}

// The frame's text lies over the grid: white exactly where the text alone has ink.
void ExpectCounterText(const RgbPixels& picture, const std::string& text) {
  const RgbPixels alone = TextAlone(text);
  // Counted so that a text with no ink cannot pass by matching a picture with no white.
  int ink = 0;
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const bool textInk = At(alone, x, y) == kShownWhite;
      ink += textInk;
      if (textInk != (At(picture, x, y) == kShownWhite)) {
        ADD_FAILURE() << "text \"" << text << "\" differs at (" << x << ", " << y << ")";
        return;
      }
    }
  }
  EXPECT_GT(ink, 0) << "the text renderer drew nothing";
}

// A run of the game in a headless window whose script is set up before Run.
struct GameRun {
  HeadlessWindow window;
  // Filled while the game runs, so read it after Run; at() throws for a frame never captured.
  std::map<int, RgbPixels> shown;

  // Keeps the picture on the screen once the n-th frame has flipped pages: the n-1-th frame's.
  void CaptureAt(int frame) {
    window.AtShownPage(frame,
                       [this, frame](HeadlessWindow& w) { shown[frame] = w.ShownPicture(); });
  }
  // Input given here is taken by the frame's key read and by the next frame's pointer read.
  void At(int frame, HeadlessWindow::Step step) { window.AtShownPage(frame, std::move(step)); }
  void EscapeAt(int frame) {
    At(frame, [](HeadlessWindow& w) { w.PressKey(27); });
  }
  int Run(graphics::Platform* through = nullptr) {
    window.LimitFrames(100);
    return RunLifeGame(through ? *through : window);
  }
};

// The generation shown by each frame, in order.
std::vector<std::string> Counters(const graphics::CallRecorder& recorder) {
  std::vector<std::string> counters;
  for (const std::string& call : recorder.Calls()) {
    // The cut below drops the closing quote and bracket, leaving the number alone. A frame draws
    // its counter before it steps, so a step in frame n first appears in the entry of frame n + 1.
    const std::string prefix = "DrawTextAt(0, 0, \"GENERATIE = ";
    if (call.starts_with(prefix))
      counters.push_back(call.substr(prefix.size(), call.size() - prefix.size() - 2));
  }
  return counters;
}

TEST(LifeGameScreen, StartsWithAnEmptyRedGridAndGenerationZero) {
  GameRun run;
  run.CaptureAt(1);
  run.CaptureAt(2);
  run.EscapeAt(2);
  EXPECT_EQ(run.Run(), 0);
  EXPECT_EQ(run.window.Caption(), "CONWAY - JOCUL VIETII");

  const RgbPixels& first = run.shown.at(1);  // nothing has been drawn on the page shown first
  EXPECT_TRUE(std::all_of(first.begin(), first.end(), [](Rgb p) { return p == kBlack; }));

  const RgbPixels& grid = run.shown.at(2);
  std::array<bool, kWidth> onEdge{};
  for (int k = 0; k <= 50; ++k) onEdge[Edge(k)] = true;
  int mismatches = 0;
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const Rgb expected = (onEdge[x] || onEdge[y]) ? kShownRed : kBlack;
      const Rgb actual = At(grid, x, y);
      // White belongs to the counter, checked below. The count rises only on a mismatch, and the
      // first five are reported.
      if (actual != expected && actual != kShownWhite && mismatches++ < 5) {
        ADD_FAILURE() << "(" << x << ", " << y << ") is " << actual << ", expected " << expected;
      }
    }
  }
  ExpectCounterText(grid, "GENERATIE = 0");
}

TEST(LifeGameScreen, ClickTogglesTheCellWhoseRealBoxHoldsThePointer) {
  struct Click {
    int x, y;
    Cell cell;
  };
  // A cell is 799 / 50 = 15.98 pixels wide, and the real edges decide, not the rounded ones drawn.
  // Edge 26 is at 415.48, so x 415 still falls in column 25 although column 26 is drawn from 415.
  // Likewise edge 37 is at 591.26, which leaves y 591 in row 36.
  const Click cases[] = {
      {15, 100, {0, 6}},   {16, 100, {1, 6}},   {399, 100, {24, 6}}, {400, 100, {25, 6}},
      {415, 100, {25, 6}}, {416, 100, {26, 6}}, {799, 100, {49, 6}}, {100, 591, {6, 36}},
      {100, 592, {6, 37}}, {100, 599, {6, 37}},
  };
  for (const Click& click : cases) {
    SCOPED_TRACE("click at " + std::to_string(click.x) + ", " + std::to_string(click.y));
    GameRun run;
    run.At(1, [&](HeadlessWindow& w) {
      w.MovePointer(click.x, click.y);
      w.SetButtons(1);
    });
    // Frame 2 has already read the press when this step runs, so exactly one frame sees the button
    // down.
    run.At(2, [](HeadlessWindow& w) { w.SetButtons(0); });
    run.CaptureAt(3);
    run.CaptureAt(4);
    run.EscapeAt(4);
    EXPECT_EQ(run.Run(), 0);
    EXPECT_EQ(CyanCells(run.shown.at(3)), std::vector<Cell>{})
        << "the clicking frame shows the board before";
    EXPECT_EQ(CyanCells(run.shown.at(4)), std::vector<Cell>{click.cell});
  }
}

// Neighbouring boxes share a line of pixels, and cells are drawn down each column, columns left to
// right. So a live cell covers the lines of the cells before it and loses its right and bottom
// lines to the cells after it.
TEST(LifeGameScreen, LaterCellsDrawOverTheEdgesTheyShare) {
  GameRun run;
  run.At(1, [](HeadlessWindow& w) {
    w.MovePointer(88, 168);  // cell (5, 10): x 80 to 96, y 160 to 176
    w.SetButtons(1);
  });
  run.CaptureAt(4);
  run.EscapeAt(4);
  run.Run();
  const RgbPixels& picture = run.shown.at(4);
  EXPECT_EQ(At(picture, 80, 168), kShownCyan) << "left edge, over the cell before it";
  EXPECT_EQ(At(picture, 88, 160), kShownCyan) << "top edge, over the cell above";
  EXPECT_EQ(At(picture, 96, 168), kShownRed) << "right edge, redrawn by the cell after it";
  EXPECT_EQ(At(picture, 88, 176), kShownRed) << "bottom edge, redrawn by the cell below";
  EXPECT_EQ(At(picture, 81, 161), kShownCyan);
  EXPECT_EQ(At(picture, 95, 175), kShownCyan);
}

TEST(LifeGameScreen, DragTogglesEachCellAFrameFindsOnceUntilTheButtonsChange) {
  GameRun run;
  // Captures by value, because x and y are gone by the time the step runs.
  const auto moveTo = [](int x, int y) { return [=](HeadlessWindow& w) { w.MovePointer(x, y); }; };
  run.At(1, [](HeadlessWindow& w) {
    w.MovePointer(100, 100);  // (6, 6)
    w.SetButtons(1);
  });
  run.At(2, moveTo(120, 100));  // (7, 6)
  run.At(3, moveTo(200, 100));  // (12, 6); 8 to 11 are crossed between frames
  run.At(4, moveTo(100, 100));  // back on (6, 6), still locked
  // Frame 6 reads the release and drops the locks. Its drawing is what frame 7 shows, with the
  // three cells toggled by frames 2, 3 and 4.
  run.At(5, [](HeadlessWindow& w) { w.SetButtons(0); });
  run.CaptureAt(7);
  // Frame 8 reads this press and turns (6, 6) off; frame 9 draws that, and frame 10 shows it.
  run.At(7, [](HeadlessWindow& w) { w.SetButtons(1); });  // a new press over (6, 6)
  run.CaptureAt(10);
  run.At(10, [](HeadlessWindow& w) { w.SetButtons(1 | 8); });  // Shift joins: a change, no toggle
  run.At(11, [](HeadlessWindow& w) { w.SetButtons(1); });      // and leaves: a change, a toggle
  run.CaptureAt(14);
  run.EscapeAt(14);
  EXPECT_EQ(run.Run(), 0);
  EXPECT_EQ(CyanCells(run.shown.at(7)), (std::vector<Cell>{{6, 6}, {7, 6}, {12, 6}}));
  EXPECT_EQ(CyanCells(run.shown.at(10)), (std::vector<Cell>{{7, 6}, {12, 6}}));
  EXPECT_EQ(CyanCells(run.shown.at(14)), (std::vector<Cell>{{6, 6}, {7, 6}, {12, 6}}));
}

// The button value is compared whole, so a second button or a modifier added to 1 or 2 turns the
// action off. Frame 2 acts on the buttons; frame 3 draws the result and ends on Escape. That last
// drawing is never shown, so the recorded calls are checked in place of a picture.
TEST(LifeGameScreen, OnlyTheExactButtonStatesToggleOrStep) {
  struct ButtonCase {
    std::uint16_t buttons;
    bool toggles;
    bool steps;
  };
  const ButtonCase cases[] = {
      {1, true, false},      {2, false, true},      {1 | 8, false, false}, {1 | 16, false, false},
      {1 | 2, false, false}, {1 | 4, false, false}, {2 | 8, false, false}, {2 | 16, false, false},
  };
  for (const ButtonCase& test : cases) {
    SCOPED_TRACE("buttons " + std::to_string(test.buttons));
    GameRun run;
    graphics::CallRecorder recorder(&run.window);
    run.At(1, [&](HeadlessWindow& w) {
      w.MovePointer(100, 100);
      w.SetButtons(test.buttons);
    });
    run.EscapeAt(3);
    EXPECT_EQ(run.Run(&recorder), 0);
    const auto& calls = recorder.Calls();
    const bool filled = std::any_of(calls.begin(), calls.end(), [](const std::string& call) {
      return call.starts_with("FillBox(");
    });
    EXPECT_EQ(filled, test.toggles);
    EXPECT_EQ(Counters(recorder), (std::vector<std::string>{"0", "0", test.steps ? "1" : "0"}));
  }
}

TEST(LifeGameScreen, StepsOncePerFrameOnSpaceOrTheRightButton) {
  {
    SCOPED_TRACE("right button held for three frames");
    GameRun run;
    graphics::CallRecorder recorder(&run.window);
    run.At(1, [](HeadlessWindow& w) { w.SetButtons(2); });
    run.At(4, [](HeadlessWindow& w) { w.SetButtons(0); });
    run.EscapeAt(6);
    run.Run(&recorder);
    // Frames 2, 3 and 4 read the button down and step after drawing 0, 1 and 2; frame 5 reads it
    // up, so 3 stays.
    EXPECT_EQ(Counters(recorder), (std::vector<std::string>{"0", "0", "1", "2", "3", "3"}));
  }
  {
    SCOPED_TRACE("space and the right button in one frame");
    GameRun run;
    graphics::CallRecorder recorder(&run.window);
    run.At(1, [](HeadlessWindow& w) { w.SetButtons(2); });
    // Frame 2 reads its buttons before this step and its key after it, so it sees both at once,
    // yet steps one generation.
    run.At(2, [](HeadlessWindow& w) {
      w.SetButtons(0);
      w.PressKey(32);
    });
    run.EscapeAt(3);
    run.Run(&recorder);
    EXPECT_EQ(Counters(recorder), (std::vector<std::string>{"0", "0", "1"}));
  }
}

TEST(LifeGameScreen, TakesOneKeyPerFrameAndIgnoresAllButSpaceAndEscape) {
  GameRun run;
  graphics::CallRecorder recorder(&run.window);
  run.At(1, [](HeadlessWindow& w) {
    w.PressKey('a');
    w.PressTwoCodeKey(72);  // up arrow
    w.RequestClose();
    w.PressKey(13);
    w.PressKey(32);
    w.PressKey(32);
    w.PressKey(27);
  });
  EXPECT_EQ(run.Run(&recorder), 0);
  // One key goes to each frame: the letter, the arrow, the close request and code 13 have no
  // effect. Frames 5 and 6 take the spaces and step after drawing, so 1 and 2 appear in frames 6
  // and 7, and Escape ends frame 7.
  EXPECT_EQ(Counters(recorder), (std::vector<std::string>{"0", "0", "0", "0", "0", "1", "2"}));
  // The arrow and the close request take two reads each and the five other keys one: 2 + 2 + 5.
  EXPECT_EQ(run.window.NextKeyCalls(), 9);
}

TEST(LifeGameScreen, EscapeCompletesItsFrameWhichIsNeverShown) {
  GameRun run;
  graphics::CallRecorder recorder(&run.window);
  run.At(1, [](HeadlessWindow& w) {
    w.MovePointer(100, 100);
    w.SetButtons(1);
  });
  run.CaptureAt(3);
  run.EscapeAt(3);
  EXPECT_EQ(run.Run(&recorder), 0);
  EXPECT_TRUE(run.window.WasClosed());
  // Frame 3 draws the toggled cell, takes Escape and leaves before a fourth flip, so the window
  // still shows frame 2's drawing.
  EXPECT_EQ(run.window.ShownPageCalls(), 3);
  EXPECT_EQ(CyanCells(run.window.ShownPicture()), std::vector<Cell>{})
      << "the toggle's frame was never shown";
  const auto& calls = recorder.Calls();
  ASSERT_GE(calls.size(), 3u);
  EXPECT_EQ(std::vector<std::string>(calls.end() - 3, calls.end()),
            (std::vector<std::string>{"SetPenColour(white)", R"(DrawTextAt(0, 0, "GENERATIE = 0"))",
                                      "CloseGraphWindow()"}));
  EXPECT_TRUE(std::any_of(calls.begin(), calls.end(),
                          [](const std::string& call) { return call.starts_with("FillBox("); }));
}

// Pins the exact order of calls, which the input timing of the other tests depends on. No button
// is down, so cells are outlined and none is filled; rows below the window's bottom are drawn too.
TEST(LifeGameScreen, FrameReadsInputFlipsPagesThenDrawsEveryCellAndTheCounter) {
  GameRun run;
  graphics::CallRecorder recorder(&run.window);
  run.At(1, [](HeadlessWindow& w) { w.PressTwoCodeKey(72); });
  run.EscapeAt(2);
  run.Run(&recorder);

  std::vector<std::string> expected = {R"(OpenGraphWindow(3, 6, "CONWAY - JOCUL VIETII"))",
                                       "SetTextFont(3, 0, 2)", "SetTextAnchor(0, 0)"};
  for (int frame = 1; frame <= 2; ++frame) {
    const int drawPage = frame == 1 ? 0 : 1;
    for (std::string call : {"PointerX()", "PointerY()", "PointerButtons()"})
      expected.push_back(call);
    expected.push_back("SetDrawPage(" + std::to_string(drawPage) + ")");
    expected.push_back("SetShownPage(" + std::to_string(1 - drawPage) + ")");
    expected.push_back("ClearScreen()");
    expected.push_back("KeyWaiting()");
    expected.push_back("NextKey()");
    if (frame == 1) expected.push_back("NextKey()");  // the second code of the arrow key
    expected.push_back("ScreenMaxX()");
    for (int c = 0; c < 50; ++c) {
      for (int r = 0; r < 50; ++r) {
        expected.push_back("SetFillPattern(1, cyan)");
        expected.push_back("SetPenColour(red)");
        expected.push_back("OutlineBox(" + std::to_string(Edge(c)) + ", " +
                           std::to_string(Edge(r)) + ", " + std::to_string(Edge(c + 1)) + ", " +
                           std::to_string(Edge(r + 1)) + ")");
      }
    }
    expected.push_back("SetPenColour(white)");
    expected.push_back(R"(DrawTextAt(0, 0, "GENERATIE = 0"))");
  }
  expected.push_back("CloseGraphWindow()");
  EXPECT_EQ(recorder.Calls(), expected);
}

TEST(LifeGameScreen, WindowThatCannotOpenEndsWithStatusOne) {
  HeadlessWindow window;
  window.FailToOpen("no display");
  testing::internal::CaptureStderr();
  EXPECT_EQ(RunLifeGame(window), 1);
  const std::string error = testing::internal::GetCapturedStderr();
  EXPECT_EQ(std::count(error.begin(), error.end(), '\n'), 1) << error;
  EXPECT_EQ(window.ShownPageCalls(), 0);
}

// Every call and every shown page of a long run stay exactly as the frame digests recorded them:
// drags over many cells (pointer on the cells' shared edges, on the window's edges and over rows
// out of sight), presses with Shift, a release and a new press, single steps with space, runs of
// steps with the right button held, then Escape. A failure names the first frame that differs and
// writes its picture and calls; TG_UPDATE_DIGESTS=1 writes the list anew after a deliberate change.
struct FrameInput {
  int x, y;
  std::uint16_t buttons;
  std::uint8_t key;
};

// Depends on the frame number alone, so a replay is identical. The conditions run in rising order,
// each relying on the ones above for its lower bound.
FrameInput InputAfterFrame(int frame) {
  using graphics::kLeftButton, graphics::kRightButton, graphics::kShiftHeld;
  // Pixels on either side of the real edges 15.98, 31.96, 399.5 and 415.48, and the window's
  // outermost columns.
  constexpr int kEdges[] = {0, 15, 16, 31, 32, 399, 400, 415, 416, 799};
  if (frame < 120) return {frame * 37 % 800, frame * 23 % 600, kLeftButton, 0};
  if (frame < 130) return {0, 0, std::uint16_t(frame % 2 ? kLeftButton : 0), 0};
  // The remainder brings 799 down to 199, inside the window's height: frame 138 points at (415,
  // 199).
  if (frame < 150) return {kEdges[frame % 10], kEdges[frame / 2 % 10] % 600, kLeftButton, 0};
  if (frame < 160) return {frame * 5, 300, std::uint16_t(kLeftButton | kShiftHeld), 0};
  // A space on each third frame gives five steps, frames 162 to 174.
  if (frame < 175) return {0, 0, 0, std::uint8_t(frame % 3 ? 0 : ' ')};
  // Held over 25 frames, read by 176 to 200, one generation each.
  if (frame < 200) return {700, 590, kRightButton, 0};
  if (frame < 215) return {frame * 53 % 800, frame * 31 % 600, kLeftButton, 0};
  // Both buttons down match neither state, so these inputs toggle and step nothing.
  if (frame < 230) return {frame * 11 % 800, 599, std::uint16_t(kLeftButton | kRightButton), 0};
  return {400, 300, 0, 27};
}

TEST(RecordedRun, DragsClicksAndStepsMakeTheSameCallsAndPages) {
  HeadlessWindow window;
  graphics::CallRecorder recorder(&window);
  graphics::FrameDigests digests(TG_SOURCE_DIR "/lifegame/recorded_run.digests");
  for (int frame = 1; frame <= 230; ++frame) {
    window.AtShownPage(frame, [&, frame](HeadlessWindow& w) {
      digests.AddFrame(recorder, w);
      const FrameInput input = InputAfterFrame(frame);
      w.MovePointer(input.x, input.y);
      w.SetButtons(input.buttons);
      if (input.key) w.PressKey(input.key);
    });
  }
  ASSERT_EQ(RunLifeGame(recorder), 0);
  digests.AddLastCalls(recorder);
  // One entry for each page flip, plus one for the calls made after the last flip.
  EXPECT_EQ(digests.Frames(), 230u + 1);
  EXPECT_EQ(digests.Check(), "");
}

}  // namespace
}  // namespace lifegame
