/*
 * Builds the window's two options, whose handlers write straight into the caller's settings; they
 * hold it by reference, so it must outlive the returned vector.
 */
#include "app/window_options.h"

#include <charconv>
#include <string>

namespace app {

std::vector<Option> WindowOptions(graphics::SdlWindowSettings& settings) {
  return {
      {"scale", "N",
       "show each pixel as an N x N block (1 to 16; default: the largest that fits the screen)",
       [&settings](std::string_view value) -> std::string {
         int scale = 0;
         const auto [end, error] =
             std::from_chars(value.data(), value.data() + value.size(), scale);
         // The end test refuses trailing text: "3x" parses as 3 but stops before the x. "-2"
         // parses whole and fails the range, and a number too large for int sets the error.
         if (error != std::errc{} || end != value.data() + value.size() || scale < 1 ||
             scale > kLargestScale) {
           return "'" + std::string(value) + "' is not a whole number from 1 to " +
                  std::to_string(kLargestScale);
         }
         settings.scale = scale;
         return "";
       }},
      {"fullscreen", "", "fill the screen, the picture centred on black at the largest scale",
       [&settings](std::string_view) -> std::string {
         settings.fullscreen = true;
         return "";
       }},
  };
}

}  // namespace app
