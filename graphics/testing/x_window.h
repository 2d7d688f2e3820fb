#pragma once

#include <X11/Xlib.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "graphics/core/palette.h"

namespace graphics::testing {

// A mapped top-level window (or a child of one) with exactly this caption; 0 when there is none.
// Without a window manager the programs' windows are children of the root.
Window FindMappedWindow(Display* display, const std::string& caption);

// Rows y to y + count - 1 of a window, its first `width` pixels (800 unless it is scaled) left to
// right; nothing when the window cannot be read (not mapped yet, or replaced).
std::optional<std::vector<Rgb>> ReadWindowRows(Display* display, Window window, int y, int count,
                                               int width = 800);

// Runs a command without a shell; kills it when it outlasts the timeout. True on exit status 0.
bool RunCommand(const std::vector<std::string>& words,
                std::chrono::milliseconds timeout = std::chrono::seconds(5));

}  // namespace graphics::testing
