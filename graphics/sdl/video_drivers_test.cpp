/*
 * Checks the driver list against a table of made-up environments, so the result does not depend on
 * the machine's own variables.
 */
#include "graphics/sdl/video_drivers.h"

#include <gtest/gtest.h>

namespace graphics {
namespace {

TEST(VideoDriversToTry, LeavesOutWaylandOnlyWhereLibwaylandCannotConnect) {
  // "wayland" stands mid-list, so the expected string also shows that the order and the commas
  // survive its removal.
  const std::vector<std::string> drivers = {"x11", "wayland", "KMSDRM", "offscreen", "dummy"};
  const std::string withoutWayland = "x11,KMSDRM,offscreen,dummy";
  const struct {
    WaylandEnvironment environment;
    std::string drivers;
  } cases[] = {
      {{nullptr, nullptr, nullptr}, withoutWayland},
      {{nullptr, "wayland-0", nullptr}, withoutWayland},
      {{nullptr, "wayland-0", ""}, withoutWayland},
      {{nullptr, "wayland-0", "run/user/1000"}, withoutWayland},
      {{nullptr, nullptr, "/run/user/1000"}, ""},
      {{nullptr, "/tmp/wayland-1", nullptr}, ""},
      {{"7", nullptr, nullptr}, ""},
  };
  for (const auto& c : cases) {
    // Unset variables print as "-", because a null char pointer must not be streamed.
    EXPECT_EQ(VideoDriversToTry(drivers, c.environment), c.drivers)
        << (c.environment.socket ? c.environment.socket : "-") << " "
        << (c.environment.display ? c.environment.display : "-") << " "
        << (c.environment.runtimeDirectory ? c.environment.runtimeDirectory : "-");
  }
}

}  // namespace
}  // namespace graphics
