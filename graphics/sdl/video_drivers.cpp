/*
 * Narrows SDL's driver choice through a hint: VideoDriversToTry works from its arguments alone,
 * and LeaveOutUnreachableVideoDrivers hands it SDL's own list and this process's environment.
 */
#include "graphics/sdl/video_drivers.h"

#include <SDL.h>

#include <cstdlib>

namespace graphics {
namespace {

// Null and "" both give false; the && keeps null from being read.
bool IsAbsolutePath(const char* path) { return path && path[0] == '/'; }

bool WaylandReachable(const WaylandEnvironment& environment) {
  return environment.socket || IsAbsolutePath(environment.display) ||
         IsAbsolutePath(environment.runtimeDirectory);
}

}  // namespace

std::string VideoDriversToTry(const std::vector<std::string>& drivers,
                              const WaylandEnvironment& environment) {
  // Here "" means no narrowing, so the caller sets no hint.
  if (WaylandReachable(environment)) return "";
  std::string list;
  for (const std::string& driver : drivers) {
    if (driver == "wayland") continue;
    // Adding the comma before each later entry leaves none stray when "wayland" comes first or
    // last.
    if (!list.empty()) list += ',';
    list += driver;
  }
  return list;
}

void LeaveOutUnreachableVideoDrivers() {
  std::vector<std::string> drivers;
  for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) drivers.emplace_back(SDL_GetVideoDriver(i));
  const WaylandEnvironment environment{std::getenv("WAYLAND_SOCKET"),
                                       std::getenv("WAYLAND_DISPLAY"),
                                       std::getenv("XDG_RUNTIME_DIR")};
  const std::string list = VideoDriversToTry(drivers, environment);
  // At the hint's normal priority, so that an SDL_VIDEODRIVER in the environment wins.
  if (!list.empty()) SDL_SetHint(SDL_HINT_VIDEODRIVER, list.c_str());
}

}  // namespace graphics
