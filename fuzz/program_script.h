#pragma once

#include <cstdint>

#include "fuzz/byte_reader.h"
#include "fuzz/require.h"
#include "graphics/headless/headless_window.h"

namespace fuzz {

// What the mouse does before one frame, as the window thread would report it: nothing, a jump
// inside the window, a jump anywhere (a captured pointer far outside wraps to 16 bits), or a small
// move; and the buttons kept, left only, right only, or any bits of buttons and modifiers.
inline void ReadPointerMove(ByteReader& in, graphics::HeadlessWindow& window) {
  const std::uint8_t choice = in.Byte();
  switch (choice & 3) {
    case 1:
      window.MovePointer(in.InRange(0, 799), in.InRange(0, 599));
      break;
    case 2:
      window.MovePointer(in.I32(), in.I32());
      break;
    case 3:
      window.MovePointer(window.PointerX() + static_cast<std::int8_t>(in.Byte()),
                         window.PointerY() + static_cast<std::int8_t>(in.Byte()));
      break;
    default:
      break;
  }
  switch (choice >> 2 & 3) {
    case 1:
      window.SetButtons(graphics::kLeftButton);
      break;
    case 2:
      window.SetButtons(graphics::kRightButton);
      break;
    case 3:
      window.SetButtons(in.Byte() & 31);
      break;
    default:
      break;
  }
}

// Runs a program in the window, whose script must let it end by itself within `frames` frames;
// it must then have closed the window and returned 0. Gives the number of frames it drew.
template <typename Program>
int RunToItsEnd(graphics::HeadlessWindow& window, Program program, int frames) {
  window.LimitFrames(frames + 1);
  int status = -1;
  try {
    status = program(window);
  } catch (const graphics::ScriptExhausted&) {
    Require(false, "the program did not end when its input said so");
  }
  Require(status == 0 && window.WasClosed(), "the program did not close its window");
  return window.ShownPageCalls();
}

}  // namespace fuzz
