/*
 * Draws a test picture of lines, boxes, circles, anchored texts and colour swatches, and redraws
 * it when input changes. The main loop takes the waiting keys, samples the pointer and compares
 * the result with the input last drawn; only a difference leads to a new frame, drawn on the
 * hidden page and then shown. Pen, fill and text settings persist in the platform between calls,
 * so the drawing helpers put back what later ones rely on.
 */
#include "graphics/demo/platform_demo_screen.h"

#include <chrono>
#include <deque>
#include <optional>
#include <string>
#include <thread>

#include "graphics/core/key_codes.h"
#include "graphics/platform/key_reading.h"

namespace graphics {
namespace {

// Counts codes, not keys: a two-code key takes two places, and its prefix can drop out before its
// second code.
constexpr int kCodesShown = 16;

// Everything that can trigger a redraw. Pointer movement counts even while no button is held,
// although the picture then stays the same.
struct DemoInput {
  std::deque<int> lastCodes;
  int pointerX = 0;
  int pointerY = 0;
  int buttons = 0;
  friend bool operator==(const DemoInput&, const DemoInput&) = default;
};

void DrawLines(Platform& p) {
  const std::int16_t styles[] = {kSolidLine, kDottedLine, kCentreLine, kDashedLine, kUserLine};
  int y = 40;
  for (std::int16_t thickness : {1, 3}) {
    for (std::int16_t style : styles) {
      p.SetPenStyle(style, 0xF0C8, thickness);
      p.SetPenColour(kWhite);
      p.DrawLine(20, std::int16_t(y), 360, std::int16_t(y + 6));
      y += 14;
    }
  }
  // Back to a thin solid pen, which the polyline and the first outlined box need. Each LineToPoint
  // starts where the previous one ended, so the two make a "V".
  p.SetPenStyle(kSolidLine, 0, 1);
  p.SetPenColour(kCyan);
  p.MovePen(20, 190);
  p.LineToPoint(190, 240);
  p.LineToPoint(360, 190);
}

void DrawBoxes(Platform& p) {
  p.SetPenColour(kWhite);
  p.OutlineBox(400, 40, 480, 100);
  p.SetPenStyle(kSolidLine, 0, 3);
  p.SetPenColour(kRed);
  p.OutlineBox(500, 40, 580, 100);
  p.SetPenStyle(kSolidLine, 0, 1);
  p.SetFillPattern(kSolidFill, PaletteColour{2});
  p.FillBox(600, 40, 680, 100);
  p.SetFillPattern(kSolidFill, kPink);
  p.FillBox(700, 40, 780, 100);
  // Comes after the pink box because it has to paint over its middle.
  p.SetFillPattern(kEmptyFill, kPink);
  p.FillBox(720, 60, 760, 80);
}

void DrawCircles(Platform& p) {
  p.SetPenColour(kYellow);
  p.DrawCircle(460, 180, 50);
  p.SetPenStyle(kSolidLine, 0, 3);
  p.DrawCircle(600, 180, 50);
  p.SetPenStyle(kSolidLine, 0, 1);
  p.SetPenColour(PaletteColour{9});
  // Radius 0 is the smallest case, drawn at the centre of the next circle.
  p.DrawCircle(720, 180, 0);
  p.DrawCircle(720, 180, 20);
}

// Nine texts, one per anchor, each at a point marked by a red cross.
void DrawAnchoredTexts(Platform& p) {
  for (std::int16_t vertical = 0; vertical < 3; ++vertical) {
    for (std::int16_t horizontal = 0; horizontal < 3; ++horizontal) {
      const std::int16_t x = std::int16_t(110 + 220 * horizontal);
      const std::int16_t y = std::int16_t(290 + 40 * vertical);
      p.SetPenColour(kRed);
      p.DrawLine(x - 4, y, x + 4, y);
      p.DrawLine(x, y - 4, x, y + 4);
      p.SetPenColour(kWhite);
      p.SetTextAnchor(horizontal, vertical);
      p.DrawTextAt(x, y, "Anchor " + std::to_string(horizontal) + "," + std::to_string(vertical));
    }
  }
  // The later texts, and the title in the next frame, expect this anchor.
  p.SetTextAnchor(kLeftEnd, kCellTop);
}

void DrawSwatches(Platform& p) {
  for (int i = 0; i < 16; ++i) {
    p.SetFillPattern(kSolidFill, PaletteColour{std::uint8_t(i)});
    p.FillBox(std::int16_t(20 + 48 * i), 410, std::int16_t(60 + 48 * i), 440);
  }
  const NamedColour named[] = {kWhite, kRed, kCyan, kDarkGrey, kLightGrey, kPink, kYellow};
  for (int i = 0; i < 7; ++i) {
    p.SetFillPattern(kSolidFill, named[i]);
    p.FillBox(std::int16_t(20 + 48 * i), 450, std::int16_t(60 + 48 * i), 480);
  }
  p.SetPenColour(kLightGrey);
  p.SetTextFont(0, kUpwardText, 2);
  p.DrawTextAt(776, 596, "upwards");
  // The font is set only once before the loop, so without this the key codes and every later frame
  // would be drawn upwards.
  p.SetTextFont(0, kHorizontalText, 2);
}

void DrawPicture(Platform& p, const DemoInput& input) {
  p.SetPenColour(kLightGrey);
  p.DrawTextAt(20, 8, "PLATFORM DEMO - Escape ends");
  DrawLines(p);
  DrawBoxes(p);
  DrawCircles(p);
  DrawAnchoredTexts(p);
  DrawSwatches(p);

  std::string codes = "Keys:";
  for (int code : input.lastCodes) codes += " " + std::to_string(code);
  p.SetPenColour(kWhite);
  p.DrawTextAt(20, 540, codes);
  p.DrawTextAt(20, 565, "Buttons: " + std::to_string(input.buttons));
  // Bit 1 is the left button. The marker is drawn last, to lie on top, and covers 7 x 7 pixels
  // centred on the pointer.
  if (input.buttons & 1) {
    const int x = input.pointerX, y = input.pointerY;
    p.SetFillPattern(kSolidFill, kYellow);
    p.FillBox(std::int16_t(x - 3), std::int16_t(y - 3), std::int16_t(x + 3), std::int16_t(y + 3));
  }
}

}  // namespace

int RunPlatformDemo(Platform& platform) {
  std::int16_t driver = kDriver256Colours, mode = kMode800x600;
  if (!OpenGraphWindowOrReport(platform, driver, mode, "PLATFORM DEMO")) return 1;
  platform.SetTextFont(0, kHorizontalText, 2);

  DemoInput input;
  // Empty until the first frame, and an empty optional equals no input, so the picture is drawn
  // once without waiting for any.
  std::optional<DemoInput> drawn;
  std::int16_t hidden = 1;
  for (;;) {
    // Takes all waiting keys before drawing, so a burst of typing costs one frame.
    while (const std::optional<KeyCode> key = TakeKeyIfWaiting(platform)) {
      // The second code of a two-code key may have the same number as Escape, so only a single
      // code ends the demo.
      if (!key->twoCodes && key->code == keys::kEscape) {
        platform.CloseGraphWindow();
        return 0;
      }
      if (key->twoCodes) input.lastCodes.push_back(keys::kTwoCodePrefix);
      input.lastCodes.push_back(key->code);
      while (input.lastCodes.size() > std::size_t(kCodesShown)) input.lastCodes.pop_front();
    }
    input.pointerX = platform.PointerX();
    input.pointerY = platform.PointerY();
    input.buttons = platform.PointerButtons();
    if (drawn == input) {
      // Nothing new: a short nap keeps the idle demo from spinning a whole core.
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
      continue;
    }
    // Drawing must go to the hidden page and finish before that page is shown, or half-drawn
    // frames would be visible. The pages then swap roles: 1 - hidden alternates between 1 and 0.
    platform.SetDrawPage(hidden);
    platform.ClearScreen();
    DrawPicture(platform, input);
    platform.SetShownPage(hidden);
    hidden = std::int16_t(1 - hidden);
    drawn = input;
  }
}

}  // namespace graphics
