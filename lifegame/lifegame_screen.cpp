#include "lifegame/lifegame_screen.h"

#include <array>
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
  platform.SetTextFont(graphics::kSansSerifFont, graphics::kHorizontalText, 2);
  platform.SetTextAnchor(graphics::kLeftEnd, graphics::kCellTop);
  std::int32_t previousButtons = 0;
  CellEdges edges;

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
    if (cellSize != edges.cellSize) edges = EdgesOf(cellSize);
    const bool toggling = buttons == kLeftButtonOnly;
    const std::array<bool, kBoardSize> none{};
    const std::array<bool, kBoardSize> columnHolds = toggling ? CellsHolding(edges, x) : none;
    const std::array<bool, kBoardSize> rowHolds = toggling ? CellsHolding(edges, y) : none;

    if (buttonsChanged) ReleaseToggleLocks(board);

    // Made once: a colour argument built for each call is written a byte at a time and read back
    // whole, which stalls each of the 5,000 calls a frame.
    const graphics::Colour liveFill = graphics::kCyan, cellPen = graphics::kRed;
    // Each cell is drawn before its own hit test, so this frame shows the board before its toggles.
    for (std::int32_t c = 0; c < kBoardSize; ++c) {
      for (std::int32_t r = 0; r < kBoardSize; ++r) {
        platform.SetFillPattern(graphics::kSolidFill, liveFill);
        platform.SetPenColour(cellPen);
        if (IsShownLive(board, c, r)) {
          platform.FillBox(edges.first[c], edges.first[r], edges.last[c], edges.last[r]);
        } else {
          platform.OutlineBox(edges.first[c], edges.first[r], edges.last[c], edges.last[r]);
        }
        if (columnHolds[c] && rowHolds[r]) TryToggleCell(board, c, r);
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
