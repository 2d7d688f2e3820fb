// lifegame in the headless window for up to thousands of frames, fed a stream of pointer
// positions (inside, outside and wrapped), button states and keys, single and in floods. A model
// board, driven through the Life model's own operations by the input each frame reads, must agree
// with every picture shown (a cyan square for each live cell and none for a dead one) and, every
// 16th frame and the last, with its counter text of the steps taken. The run must end in the
// frame that takes Escape.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/byte_reader.h"
#include "fuzz/program_script.h"
#include "fuzz/require.h"
#include "graphics/core/key_codes.h"
#include "graphics/core/palette.h"
#include "graphics/core/pixel_round.h"
#include "graphics/headless/headless_window.h"
#include "lifegame/cell_geometry.h"
#include "lifegame/life_board.h"
#include "lifegame/lifegame_screen.h"

namespace {

using graphics::HeadlessWindow;

constexpr int kMaxFrames = 2000;
constexpr int kVisibleRows = 38;        // row 37 shows its top lines only
constexpr int kCounterWidth = 320;      // the counter text lies within this many columns
constexpr int kCounterRows = 16;        // and this many rows
constexpr int kCellsUnderCounter = 20;  // so the first 20 cells of row 0 may hold its ink

// The k-th column (and row) edge of an 800-pixel-wide window.
int Edge(int k) {
  return lifegame::PixelsOf(lifegame::BoxOfCell(lifegame::CellSize(lifegame::kLastColumn), k, k))
      .x1;
}

// How the window shows a named colour, as 0xAARRGGBB.
std::uint32_t Shown(graphics::NamedColour colour) {
  const graphics::Rgb rgb =
      graphics::DefaultPalette()[graphics::NearestPaletteIndex(graphics::DefaultPalette(), colour)];
  return 0xFF000000u | std::uint32_t(rgb.red) << 16 | std::uint32_t(rgb.green) << 8 | rgb.blue;
}

constexpr std::uint32_t kShownBlack = 0xFF000000u;

// The shown page as the window would put it on the screen. The buffer is kept from frame to
// frame: a fresh copy of a page per frame would cost more than the frame itself.
class ShownPicture {
 public:
  const std::uint32_t* Of(const HeadlessWindow& window) {
    window.CopyShownArgb(pixels_.data(), graphics::kSurfaceWidth);
    return pixels_.data();
  }

 private:
  std::vector<std::uint32_t> pixels_ =
      std::vector<std::uint32_t>(std::size_t(graphics::kSurfaceWidth) * graphics::kSurfaceHeight);
};

std::uint32_t At(const std::uint32_t* picture, int x, int y) {
  return picture[std::size_t(y) * graphics::kSurfaceWidth + x];
}

// The counter alone in a window of its own, to compare its ink with the game's.
class CounterPicture {
 public:
  CounterPicture() {
    std::int16_t driver = graphics::kDriver256Colours, mode = graphics::kMode800x600;
    window_.OpenGraphWindow(driver, mode, "COUNTER");
    window_.SetTextFont(graphics::kSansSerifFont, graphics::kHorizontalText, 2);
    window_.SetTextAnchor(graphics::kLeftEnd, graphics::kCellTop);
    window_.SetPenColour(graphics::kWhite);
  }
  const std::uint32_t* Of(std::int32_t generation) {
    window_.ClearScreen();
    window_.DrawTextAt(0, 0, "GENERATIE = " + std::to_string(generation));
    return picture_.Of(window_);
  }

 private:
  HeadlessWindow window_;
  ShownPicture picture_;
};

class Harness {
 public:
  Harness(fuzz::ByteReader& in, HeadlessWindow& window) : in_(in), window_(window) {
    lifegame::ResetBoard(board_);
    drawn_ = board_;
  }

  // Runs right after frame n has shown the page of frame n - 1, before it takes its key.
  void AtFrame(int n) {
    if (n >= 2) CheckShown(drawn_, n % 16 == 0 || in_.Empty());
    drawn_ = board_;
    PressKeys(n);
    ModelFrame(n);
    // The pointer and buttons for the next frame, which reads them first.
    if (!in_.Empty()) fuzz::ReadPointerMove(in_, window_);
    x_ = window_.PointerX(), y_ = window_.PointerY(), buttons_ = window_.PointerButtons();
  }

  int EscapeFrame() const { return escapeFrame_; }
  int LastFrame() const { return lastFrame_; }

 private:
  void PressKeys(int n) {
    if (in_.Empty()) {
      if (lastFrame_ == 0) {
        lastFrame_ = n;
        Press(false, graphics::keys::kEscape);
      }
      return;
    }
    const std::uint8_t choice = in_.Byte();
    const int count = choice & 0x20 ? 40 : 1 + (choice >> 6);
    if ((choice & 3) < 2) return;
    for (int i = 0; i < count; ++i) {
      const std::uint8_t code = in_.Byte();
      // A lone 0 is never a key: the platform sends 0 only before a second code.
      Press((choice & 3) == 3, code == 0 ? graphics::keys::kSpace : code);
    }
  }

  void Press(bool twoCodes, std::uint8_t code) {
    if (twoCodes) {
      window_.PressTwoCodeKey(code);
      keys_.PushTwoCodeKey(code);
    } else {
      window_.PressKey(code);
      keys_.PushKey(code);
    }
  }

  // What frame n does with the pointer it read and the key it takes.
  void ModelFrame(int n) {
    std::uint8_t key = 0;
    if (auto code = keys_.TryTake()) {
      key = *code;
      if (key == 0) key = keys_.TryTake().value_or(0);
    }
    if (buttons_ != previousButtons_) lifegame::ReleaseToggleLocks(board_);
    previousButtons_ = buttons_;
    if (buttons_ == graphics::kLeftButton && x_ <= 799 && y_ <= 799) {
      lifegame::TryToggleCell(board_, lifegame::CellAt(x_), lifegame::CellAt(y_));
    }
    if (buttons_ == graphics::kRightButton || key == graphics::keys::kSpace)
      lifegame::StepGeneration(board_);
    if (key == graphics::keys::kEscape && escapeFrame_ == 0) escapeFrame_ = n;
    for (int c = 0; c < lifegame::kBoardSize; ++c) {
      for (int r = 0; r < lifegame::kBoardSize; ++r) {
        fuzz::Require(lifegame::IsShownLive(board_, c, r) == (board_.cells[c][r] == 1),
                      "the board's shown state disagrees with its cells");
      }
    }
  }

  void CheckShown(const lifegame::LifeBoard& expected, bool withCounter) {
    const std::uint32_t* page = shown_.Of(window_);
    for (int c = 0; c < lifegame::kBoardSize; ++c) {
      for (int r = 0; r < kVisibleRows; ++r) {
        if (r == 0 && c < kCellsUnderCounter) continue;
        const std::uint32_t pixel = At(page, Edge(c) + 5, Edge(r) + 5);
        const bool live = lifegame::IsShownLive(expected, c, r);
        fuzz::Require(pixel == (live ? cyan_ : kShownBlack),
                      "a cell is shown other than the board holds");
      }
    }
    if (!withCounter) return;
    const std::uint32_t* counter = counter_.Of(expected.generation);
    for (int y = 0; y < kCounterRows; ++y) {
      for (int x = 0; x < kCounterWidth; ++x) {
        fuzz::Require((At(page, x, y) == white_) == (At(counter, x, y) == white_),
                      "the counter does not show the steps taken");
      }
    }
  }

  fuzz::ByteReader& in_;
  HeadlessWindow& window_;
  lifegame::LifeBoard board_;  // after the frames modelled so far
  lifegame::LifeBoard drawn_;  // as the last modelled frame drew it
  graphics::KeyQueue keys_;
  std::int32_t x_ = 0, y_ = 0, buttons_ = 0, previousButtons_ = 0;
  int escapeFrame_ = 0;
  int lastFrame_ = 0;
  ShownPicture shown_;
  CounterPicture counter_;
  const std::uint32_t cyan_ = Shown(graphics::kCyan);
  const std::uint32_t white_ = Shown(graphics::kWhite);
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::ByteReader in(data, size);
  HeadlessWindow window;
  Harness harness(in, window);
  // Escape after the input may wait behind a full queue of keys, one taken per frame.
  constexpr int kFrameLimit = kMaxFrames + 2 * graphics::KeyQueue::kCapacity;
  for (int n = 1; n <= kFrameLimit; ++n) {
    window.AtShownPage(n, [&harness, n, &in](HeadlessWindow&) {
      if (n == kMaxFrames) in = fuzz::ByteReader(nullptr, 0);
      harness.AtFrame(n);
    });
  }
  const int frames = fuzz::RunToItsEnd(window, lifegame::RunLifeGame, kFrameLimit);
  fuzz::Require(harness.EscapeFrame() != 0 && frames == harness.EscapeFrame(),
                "the game did not end in the frame that took Escape");
  return 0;
}
