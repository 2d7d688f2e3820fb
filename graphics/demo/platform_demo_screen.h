#pragma once

#include "graphics/platform/platform.h"

namespace graphics {

// Opens the "PLATFORM DEMO" window and draws every primitive once, then redraws that picture,
// double-buffered, whenever input arrives: a yellow marker at the pointer while the left button is
// held, the pointer's button bits, and the last key codes taken. Escape ends it with status 0; a
// close request (0, 107) is shown like any key. Returns 1 when the window cannot be opened.
int RunPlatformDemo(Platform& platform);

}  // namespace graphics
