// Each program's frame beside the memory floor and the libraries a developer would reach for.
// Figures only: nothing here passes or fails on speed. The table's time is per frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <vector>

#include "bench/bench_window.h"
#include "bench/cairo_picture.h"
#include "bench/draw_op_recorder.h"
#include "bench/pixman_picture.h"
#include "funcplot/funcplot_screen.h"
#include "graphics/core/argb_mirror.h"
#include "graphics/core/key_codes.h"
#include "graphics/core/page.h"
#include "graphics/sdl/window_scale.h"
#include "lifegame/cell_geometry.h"
#include "lifegame/life_board.h"
#include "lifegame/lifegame_screen.h"
#include "trigstudy/trigstudy_screen.h"

namespace bench {
namespace {

// The floor: one byte value over a whole page.
void PageMemset(benchmark::State& state) {
  graphics::Page page;
  std::uint8_t value = 0;
  for (auto _ : state) {
    std::memset(page.pixels.data(), ++value, page.pixels.size());
    benchmark::ClobberMemory();
  }
  state.SetLabel("800 x 600 bytes");
}
BENCHMARK(PageMemset);

// The lifegame set-up: the left button is pressed and held while the pointer visits the centre
// of every cell with (column + 2 row) % 3 == 0, a third of the board, one cell per frame; it then
// rests on the last of them, which is locked for the rest of the press. Frames after kSetUpFrames
// draw that board with nothing to toggle and no step.
struct LifeCell {
  int column, row;
};

std::vector<LifeCell> LiveCells() {
  std::vector<LifeCell> cells;
  for (int column = 0; column < lifegame::kBoardSize; ++column)
    for (int row = 0; row < lifegame::kBoardSize; ++row)
      if ((column + 2 * row) % 3 == 0) cells.push_back({column, row});
  return cells;
}

const std::vector<LifeCell> kLiveCells = LiveCells();
// The hook of frame n places the pointer for frame n + 1; the last cell toggles in frame
// kLiveCells.size() + 1, so every frame from the one after that is a held, locked frame.
const int kSetUpFrames = int(kLiveCells.size()) + 1;

// Runs the set-up script, then calls `timedFrame` at each later frame until it returns false,
// and ends the program with Escape.
template <typename TimedFrame>
BenchWindow::FrameHook LifeScript(TimedFrame timedFrame) {
  return [timedFrame](BenchWindow& window, int frame) mutable {
    if (frame <= int(kLiveCells.size())) {
      const LifeCell cell = kLiveCells[frame - 1];
      window.MovePointer(lifegame::CellMiddle(cell.column), lifegame::CellMiddle(cell.row));
      window.SetButtons(graphics::kLeftButton);
    } else if (frame > kSetUpFrames && !timedFrame()) {
      window.PressKey(graphics::keys::kEscape);
    }
  };
}

// The drawing calls of the first held, locked lifegame frame.
std::vector<DrawOp> RecordLifeFrame() {
  DrawOpRecorder recorder(kSetUpFrames + 1, LifeScript([] { return false; }));
  lifegame::RunLifeGame(recorder);
  return recorder.Ops();
}

void LifeFrame(benchmark::State& state) {
  BenchWindow window(LifeScript([&state] { return state.KeepRunning(); }));
  lifegame::RunLifeGame(window);
  state.SetLabel("held left button over a locked cell, 834 of 2500 cells live, no step");
}
BENCHMARK(LifeFrame);

// An open headless window drawing on the hidden page 1, as the frame loops do.
void OpenOnHiddenPage(graphics::HeadlessWindow& window) {
  std::int16_t driver = graphics::kDriver256Colours, mode = graphics::kMode800x600;
  window.OpenGraphWindow(driver, mode, "BENCH");
  window.SetTextFont(graphics::kSansSerifFont, graphics::kHorizontalText, 2);
  window.SetDrawPage(1);
}

void LifeFrameCalls(benchmark::State& state) {
  const std::vector<DrawOp> ops = RecordLifeFrame();
  graphics::HeadlessWindow window;
  OpenOnHiddenPage(window);
  for (auto _ : state) DrawOnPlatform(ops, window);
  state.SetLabel("our platform: the same calls as LifeFrame, replayed without the program");
}
BENCHMARK(LifeFrameCalls);

void LifeFrameCairo(benchmark::State& state) {
  const std::vector<DrawOp> ops = RecordLifeFrame();
  CairoPicture picture;
  for (auto _ : state) {
    picture.Draw(ops);
    benchmark::DoNotOptimize(picture.FirstPixel());
  }
  state.SetLabel("cairo RGB24, no anti-aliasing: clear, the same boxes and outlines, text");
}
BENCHMARK(LifeFrameCairo);

void LifeFramePixman(benchmark::State& state) {
  const std::vector<DrawOp> ops = RecordLifeFrame();
  PixmanPicture picture;
  for (auto _ : state) {
    picture.Draw(ops);
    benchmark::DoNotOptimize(picture.Pixels());
    benchmark::ClobberMemory();
  }
  state.SetLabel("pixman_fill on 8 bits: clear, the same boxes and outlines, no text");
}
BENCHMARK(LifeFramePixman);

void LifeStep(benchmark::State& state) {
  lifegame::LifeBoard board;
  lifegame::ResetBoard(board);
  std::mt19937 random(2024);
  for (auto& column : board.cells)
    for (std::int32_t& cell : column) cell = random() % 3 == 0 ? 1 : 0;
  for (auto _ : state) {
    lifegame::StepGeneration(board);
    benchmark::DoNotOptimize(board);
  }
  state.SetLabel("a random third live at the start; the board runs on");
}
BENCHMARK(LifeStep);

// trigstudy reads the pointer after the frame's shown-page switch, so the hook of frame n places
// the pointer for frame n itself: x = 7 n mod 800 visits every column.
int TrigPointerX(int frame) { return frame * 7 % 800; }

void TrigFrame(benchmark::State& state) {
  BenchWindow window([&state](BenchWindow& w, int frame) {
    w.MovePointer(TrigPointerX(frame), 300);
    if (!state.KeepRunning()) w.PressKey(' ');
  });
  trigstudy::RunTrigStudy(window);
  state.SetLabel("pointer x = 7 n mod 800 in frame n");
}
BENCHMARK(TrigFrame);

// The script of a trigstudy run whose first frame, drawn with the pointer at x, stays shown:
// the second frame draws on the other page and ends the run.
BenchWindow::FrameHook TrigFrameAt(int x) {
  return [x](BenchWindow& w, int frame) {
    w.MovePointer(x, 300);
    if (frame == 2) w.PressKey(' ');
  };
}

// The drawing calls of trigstudy frames for 16 pointer positions across the width.
std::vector<std::vector<DrawOp>> RecordTrigFrames() {
  std::vector<std::vector<DrawOp>> frames;
  for (int x = 25; x < 800; x += 50) {
    DrawOpRecorder recorder(1, TrigFrameAt(x));
    trigstudy::RunTrigStudy(recorder);
    frames.push_back(recorder.Ops());
  }
  return frames;
}

void TrigFrameCalls(benchmark::State& state) {
  const std::vector<std::vector<DrawOp>> frames = RecordTrigFrames();
  graphics::HeadlessWindow window;
  OpenOnHiddenPage(window);
  std::size_t next = 0;
  for (auto _ : state) {
    DrawOnPlatform(frames[next], window);
    next = (next + 1) % frames.size();
  }
  state.SetLabel("our platform: the calls of 16 TrigFrames, replayed without the program");
}
BENCHMARK(TrigFrameCalls);

void TrigFrameCairo(benchmark::State& state) {
  const std::vector<std::vector<DrawOp>> frames = RecordTrigFrames();
  CairoPicture picture;
  std::size_t next = 0;
  for (auto _ : state) {
    picture.Draw(frames[next]);
    next = (next + 1) % frames.size();
    benchmark::DoNotOptimize(picture.FirstPixel());
  }
  state.SetLabel("cairo RGB24, no anti-aliasing: the same lines, circles and text, 16 pointer x");
}
BENCHMARK(TrigFrameCairo);

void FuncplotSlides(benchmark::State& state) {
  for (auto _ : state) {
    graphics::HeadlessWindow window;
    for (int key = 1; key <= 6; ++key)
      window.AtNextKey(key, [](graphics::HeadlessWindow& w) { w.PressKey(' '); });
    benchmark::DoNotOptimize(funcplot::RunFuncPlot(window));
  }
  state.SetLabel("the time is for all six slides, opening and closing included");
}
BENCHMARK(FuncplotSlides);

// Writing the shown page whole, under the page lock, as 32-bit pixels into a surface-sized buffer:
// what the window does with its first picture and whenever its surface is new.
void ShowPage(benchmark::State& state, graphics::SurfacePlatform& window) {
  std::vector<std::uint32_t> argb(800 * 600);
  for (auto _ : state) {
    window.CopyShownArgb(argb.data(), 800);
    benchmark::DoNotOptimize(argb.data());
    benchmark::ClobberMemory();
  }
}

void ShowLifePage(benchmark::State& state) {
  BenchWindow window(LifeScript([] { return false; }));
  lifegame::RunLifeGame(window);
  ShowPage(state, window);
  state.SetLabel("the page of a LifeFrame");
}
BENCHMARK(ShowLifePage)->Name("ShowPage/lifegame");

void ShowTrigPage(benchmark::State& state) {
  BenchWindow window(TrigFrameAt(300));
  trigstudy::RunTrigStudy(window);
  ShowPage(state, window);
  state.SetLabel("the page of a TrigFrame, pointer x = 300");
}
BENCHMARK(ShowTrigPage)->Name("ShowPage/trigstudy");

// What the window does from one picture to the next: its surface keeps the last picture, so it
// writes only the rows that changed. The two windows' pages are shown in turn, each time the
// change from one frame to the next; "rows" counts the rows written per picture.
void ShowNextPage(benchmark::State& state, graphics::SurfacePlatform& one,
                  graphics::SurfacePlatform& next) {
  std::vector<std::uint32_t> argb(800 * 600);
  graphics::ArgbMirror mirror;
  one.MirrorShownArgb(mirror, argb.data(), 800);
  bool showNext = true;
  double rows = 0;
  for (auto _ : state) {
    const graphics::RowSpan written =
        (showNext ? next : one).MirrorShownArgb(mirror, argb.data(), 800);
    rows += written.Empty() ? 0 : written.last - written.first + 1;
    showNext = !showNext;
    benchmark::DoNotOptimize(argb.data());
    benchmark::ClobberMemory();
  }
  state.counters["rows"] = benchmark::Counter(rows, benchmark::Counter::kAvgIterations);
}

// The set-up script cut short by Escape at frame `last`: the page shown is the board with the
// cells that the frames before it switched on.
BenchWindow::FrameHook LifeScriptUntil(int last) {
  return [script = LifeScript([] { return false; }), last](BenchWindow& window, int frame) mutable {
    if (frame == last) {
      window.PressKey(graphics::keys::kEscape);
    } else {
      script(window, frame);
    }
  };
}

void ShowNextLifePage(benchmark::State& state) {
  // Cell i of the script is switched on in frame i + 2 and drawn live from frame i + 3 on.
  const auto cell = std::find_if(kLiveCells.begin(), kLiveCells.end(),
                                 [](LifeCell c) { return c.column == 25 && c.row == 10; });
  const int i = int(cell - kLiveCells.begin());
  BenchWindow one(LifeScriptUntil(i + 3)), next(LifeScriptUntil(i + 4));
  lifegame::RunLifeGame(one);
  lifegame::RunLifeGame(next);
  ShowNextPage(state, one, next);
  state.SetLabel("two frames of a drag: cell (25, 10) switched on");
}
BENCHMARK(ShowNextLifePage)->Name("ShowNextPage/lifegame");

void ShowNextTrigPage(benchmark::State& state) {
  BenchWindow one(TrigFrameAt(300)), next(TrigFrameAt(307));
  trigstudy::RunTrigStudy(one);
  trigstudy::RunTrigStudy(next);
  ShowNextPage(state, one, next);
  state.SetLabel("two frames of TrigFrame's sweep: pointer x = 300 and 307");
}
BENCHMARK(ShowNextTrigPage)->Name("ShowNextPage/trigstudy");

// What a window at scale N does with the page: at scale 1 the page goes straight into the window
// surface; above it is copied out under the lock and then enlarged into a surface N x N times as
// large, on the window's thread.
void ShowScaledLifePage(benchmark::State& state) {
  const int scale = int(state.range(0));
  BenchWindow window(LifeScript([] { return false; }));
  lifegame::RunLifeGame(window);
  std::vector<std::uint32_t> page(800 * 600);
  std::vector<std::uint32_t> surface(std::size_t(800) * scale * 600 * scale);
  for (auto _ : state) {
    if (scale == 1) {
      window.CopyShownArgb(surface.data(), 800);
    } else {
      window.CopyShownArgb(page.data(), 800);
      graphics::EnlargePicture(page.data(), 800, 600, scale, surface.data(), 800 * scale);
    }
    benchmark::DoNotOptimize(surface.data());
    benchmark::ClobberMemory();
  }
  state.SetLabel("the page of a LifeFrame into a window at scale " + std::to_string(scale));
}
BENCHMARK(ShowScaledLifePage)->Name("ShowPage/lifegame/scale")->Arg(1)->Arg(2)->Arg(3);

}  // namespace
}  // namespace bench
