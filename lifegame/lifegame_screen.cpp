#include "lifegame/lifegame_screen.h"

#include <cstdint>
#include <optional>
#include <string>

#include "graphics/core/key_codes.h"
#include "graphics/platform/key_reading.h"
#include "lifegame/cell_geometry.h"
#include "lifegame/life_board.h"

namespace lifegame {

namespace {

constexpr std::int32_t kLeftButtonOnly = 1;
constexpr std::int32_t kRightButtonOnly = 2;

}  // namespace

int RunLifeGame(graphics::Platform& platform) {
  LifeBoard board;
  ResetBoard(board);
  return LifeGameOnBoard(board).Run(platform);
}

int LifeGameOnBoard::Run(graphics::Platform& platform) {
  LifeBoard& board = board_;
  std::int16_t driver = graphics::kDriver256Colours;
  std::int16_t mode = graphics::kMode800x600;
  if (!graphics::OpenGraphWindowOrReport(platform, driver, mode, kCaption)) return 1;

  std::int16_t drawPage = 0;
  platform.SetTextFont(3, 0, 2);
  platform.SetTextAnchor(0, 0);
  std::int32_t previousButtons = 0;

  while (true) {
    const std::int32_t x = platform.PointerX();
    const std::int32_t y = platform.PointerY();
    const std::int32_t buttons = platform.PointerButtons();

    // Draw on the page the previous frame showed, and show the one it drew: never half a picture.
    platform.SetDrawPage(drawPage);
    drawPage = static_cast<std::int16_t>(1 - drawPage);
    platform.SetShownPage(drawPage);
    platform.ClearScreen();

    // A two-code key counts by its second code.
    const std::optional<graphics::KeyCode> key = graphics::TakeKeyIfWaiting(platform);
    const std::uint8_t frameKey = key ? key->code : 0;

    // Any change of the buttons, a press, a release or a modifier, starts a new press.
    const bool buttonsChanged = buttons != previousButtons;
    previousButtons = buttons;

    const double cellSize = CellSize(platform.ScreenMaxX());

    if (buttonsChanged) ReleaseToggleLocks(board);

    // Each cell is drawn before its own hit test, so this frame shows the board before its toggles.
    for (std::int32_t c = 0; c < kBoardSize; ++c) {
      for (std::int32_t r = 0; r < kBoardSize; ++r) {
        platform.SetFillPattern(graphics::kSolidFill, graphics::kCyan);
        platform.SetPenColour(graphics::kRed);
        const CellBox box = BoxOfCell(cellSize, c, r);
        const PixelBox pixels = PixelsOf(box);
        if (IsShownLive(board, c, r)) {
          platform.FillBox(pixels.x1, pixels.y1, pixels.x2, pixels.y2);
        } else {
          platform.OutlineBox(pixels.x1, pixels.y1, pixels.x2, pixels.y2);
        }
        if (buttons == kLeftButtonOnly && Contains(box, x, y)) TryToggleCell(board, c, r);
      }
    }

    platform.SetPenColour(graphics::kWhite);
    platform.DrawTextAt(0, 0, "GENERATIE = " + std::to_string(board.generation));

    if (buttons == kRightButtonOnly || frameKey == graphics::keys::kSpace) StepGeneration(board);

    if (frameKey == graphics::keys::kEscape) break;
  }

  platform.CloseGraphWindow();
  return 0;
}

}  // namespace lifegame
