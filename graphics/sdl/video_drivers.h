#pragma once

#include <string>
#include <vector>

namespace graphics {

// The environment that decides whether libwayland can reach a compositor: a socket handed down in
// WAYLAND_SOCKET, an absolute WAYLAND_DISPLAY, or a socket in an absolute XDG_RUNTIME_DIR. Each
// is null when unset.
struct WaylandEnvironment {
  const char* socket = nullptr;
  const char* display = nullptr;
  const char* runtimeDirectory = nullptr;
};

// The video drivers for SDL to try, comma-separated in SDL's own order: all but "wayland" when
// libwayland cannot connect, since it would print an error line of its own before failing. Empty
// when every driver is worth trying.
std::string VideoDriversToTry(const std::vector<std::string>& drivers,
                              const WaylandEnvironment& environment);

// Before SDL_Init: narrows SDL's choice to VideoDriversToTry for this process's environment,
// unless SDL_VIDEODRIVER names the driver (it then stays in charge).
void LeaveOutUnreachableVideoDrivers();

}  // namespace graphics
