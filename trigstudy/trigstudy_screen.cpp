#include "trigstudy/trigstudy_screen.h"

#include <cstdint>
#include <optional>

#include "trigstudy/trig_drawing.h"
#include "trigstudy/trig_scene.h"

namespace trigstudy {

int RunTrigStudy(graphics::Platform& platform) { return TrigStudyFrom(std::nullopt).Run(platform); }

int TrigStudyFrom::Run(graphics::Platform& platform) {
  std::int16_t driver = graphics::kDriver256Colours;
  std::int16_t mode = graphics::kMode800x600;
  if (!graphics::OpenGraphWindowOrReport(platform, driver, mode, kCaption)) return 1;
  platform.SetTextFont(graphics::kSansSerifFont, graphics::kHorizontalText, 2);
  platform.SetTextAnchor(graphics::kCentre, graphics::kCellBottom);

  // Two pages: each frame is drawn on the hidden one and shown at the start of the next, so the
  // window never shows a half-drawn picture.
  std::int16_t page = 0;
  std::optional<TrigBackdrop> backdrop;
  // Where the pointer was when the window opened: the chosen x holds until it is elsewhere.
  const std::uint16_t openedX = startX_ ? platform.PointerX() : 0;
  const std::uint16_t openedY = startX_ ? platform.PointerY() : 0;
  do {
    platform.SetDrawPage(page);
    page = static_cast<std::int16_t>(1 - page);
    platform.SetShownPage(page);
    platform.ClearScreen();

    std::uint16_t pointerX = platform.PointerX();
    if (startX_) {
      if (pointerX != openedX || platform.PointerY() != openedY) startX_.reset();
      else pointerX = *startX_;
    }
    shownX_ = pointerX;
    platform.SetPenStyle(graphics::kSolidLine, 0, 1);
    const std::int16_t maxX = platform.ScreenMaxX();
    const std::int16_t maxY = platform.ScreenMaxY();
    const TrigScene scene = MakeTrigScene(maxX, maxY, pointerX);
    if (!backdrop || !IsBackdropOf(*backdrop, scene, maxX, maxY))
      backdrop = MakeTrigBackdrop(scene, maxX, maxY);
    DrawTrigFrame(platform, scene, *backdrop);
  } while (!platform.KeyWaiting());  // any key ends it, and stays unread

  platform.CloseGraphWindow();
  return 0;
}

}  // namespace trigstudy
