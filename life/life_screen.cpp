#include "life/life_screen.h"

#include <cstdint>
#include <string>

#include "graphics/pixel_round.h"
#include "life/life_board.h"

namespace life {

namespace {

constexpr std::uint8_t kEscape = 27;
constexpr std::uint8_t kSpace = 32;
constexpr std::int32_t kLeftButtonOnly = 1;
constexpr std::int32_t kRightButtonOnly = 2;

// The real box of a cell; neighbouring cells share their edge values.
struct CellBox {
  long double left, right, top, bottom;
};

CellBox BoxOfCell(double cellSize, std::int32_t column, std::int32_t row) {
  const long double size = cellSize;
  const long double left = column * size;
  const long double top = row * size;
  return {left, left + size, top, top + size};
}

std::int16_t Pixel(long double edge) {
  return static_cast<std::int16_t>(graphics::PixelRound(edge));
}

// The pointer is compared with the real box, both bounds included, before any rounding.
bool Contains(const CellBox& box, std::int32_t x, std::int32_t y) {
  return box.left <= x && x <= box.right && box.top <= y && y <= box.bottom;
}

// A key without a one-byte code arrives as 0 and a second code, which then stands for the key.
std::uint8_t TakeOneKey(graphics::Platform& platform) {
  if (!platform.KeyWaiting()) return 0;
  std::uint8_t key = platform.NextKey();
  if (key == 0) key = platform.NextKey();
  return key;
}

}  // namespace

int RunLifeGame(graphics::Platform& platform) {
  std::int16_t driver = graphics::kDriver256Colours;
  std::int16_t mode = graphics::kMode800x600;
  if (!graphics::OpenGraphWindowOrReport(platform, driver, mode, "CONWAY - JOCUL VIETII")) return 1;

  std::int16_t drawPage = 0;
  platform.SetTextFont(3, 0, 2);
  platform.SetTextAnchor(0, 0);
  std::int32_t previousButtons = 0;
  LifeBoard board;
  ResetBoard(board);

  while (true) {
    const std::int32_t x = platform.PointerX();
    const std::int32_t y = platform.PointerY();
    const std::int32_t buttons = platform.PointerButtons();

    // Draw on the page the previous frame showed, and show the one it drew: never half a picture.
    platform.SetDrawPage(drawPage);
    drawPage = static_cast<std::int16_t>(1 - drawPage);
    platform.SetShownPage(drawPage);
    platform.ClearScreen();

    const std::uint8_t frameKey = TakeOneKey(platform);

    // Any change of the buttons, a press, a release or a modifier, starts a new press.
    const bool buttonsChanged = buttons != previousButtons;
    previousButtons = buttons;

    const double cellSize = static_cast<long double>(platform.ScreenMaxX()) / kBoardSize;

    if (buttonsChanged) ReleaseToggleLocks(board);

    // Each cell is drawn before its own hit test, so this frame shows the board before its toggles.
    for (std::int32_t c = 0; c < kBoardSize; ++c) {
      for (std::int32_t r = 0; r < kBoardSize; ++r) {
        platform.SetFillPattern(graphics::kSolidFill, graphics::kCyan);
        platform.SetPenColour(graphics::kRed);
        const CellBox box = BoxOfCell(cellSize, c, r);
        const std::int16_t x1 = Pixel(box.left), y1 = Pixel(box.top);
        const std::int16_t x2 = Pixel(box.right), y2 = Pixel(box.bottom);
        if (IsShownLive(board, c, r)) {
          platform.FillBox(x1, y1, x2, y2);
        } else {
          platform.OutlineBox(x1, y1, x2, y2);
        }
        if (buttons == kLeftButtonOnly && Contains(box, x, y)) TryToggleCell(board, c, r);
      }
    }

    platform.SetPenColour(graphics::kWhite);
    platform.DrawTextAt(0, 0, "GENERATIE = " + std::to_string(board.generation));

    if (buttons == kRightButtonOnly || frameKey == kSpace) StepGeneration(board);

    if (frameKey == kEscape) break;
  }

  platform.CloseGraphWindow();
  return 0;
}

}  // namespace life
