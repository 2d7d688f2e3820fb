/*
 * Builds the option table of the program: each option's callback checks its value and stores it in
 * the TrigStudyRequest, and a finishing check then judges the options together. These functions
 * answer with an empty string when all is well and otherwise with the message to show. The
 * callbacks hold a reference to the request, so it must outlive the returned CommandLine.
 * Afterwards StartPointerX and SweepPointerX turn the request into pointer columns.
 */
#include "trigstudy/trigstudy_command_line.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

#include "app/files.h"
#include "graphics/core/page.h"
#include "graphics/core/pixel_round.h"
#include "trigstudy/trig_scene.h"

namespace trigstudy {

namespace {

// A decimal number: an optional '-', digits with an optional point, an optional exponent; read
// by strtod, since the browser build's C++ library has no from_chars for double.
std::optional<double> Decimal(std::string_view text) {
  // Only a minus is skipped. The text is checked in full before strtod sees it, because strtod
  // would also take "+5", " 5" and "0x10".
  std::size_t i = text.starts_with('-') ? 1 : 0;
  const auto digits = [&] {
    const std::size_t start = i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
    return i - start;
  };
  std::size_t mantissa = digits();
  if (i < text.size() && text[i] == '.') {
    ++i;
    mantissa += digits();
  }
  // One digit on either side of the point is enough: ".5" and "7." pass, "-" and "." do not.
  if (mantissa == 0) return std::nullopt;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    if (digits() == 0) return std::nullopt;
  }
  if (i != text.size()) return std::nullopt;
  // A string_view need not end in a null character, which strtod relies on, hence the copy.
  return std::strtod(std::string(text).c_str(), nullptr);
}

std::string TakeDegrees(TrigStudyRequest& request, std::string_view value) {
  const std::optional<double> parsed = Decimal(value);
  const double degrees = parsed.value_or(0);
  // A huge exponent such as 1e999 passes Decimal as infinity and is refused here by the range.
  if (!parsed || !(degrees >= -180 && degrees <= 180)) {
    return "'" + app::ShowPath(value) + "' is not a number of degrees from -180 to 180";
  }
  request.degrees = degrees;
  return "";
}

std::string TakePointerX(TrigStudyRequest& request, std::string_view value) {
  int x = -1;
  const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), x);
  // The end must be reached, so "12a" fails although 12 was read; a number too large for int sets
  // the error instead.
  if (value.empty() || error != std::errc() || end != value.data() + value.size() || x < 0 ||
      x > kMaxX) {
    return "'" + app::ShowPath(value) + "' is not a whole number from 0 to " +
           std::to_string(kMaxX);
  }
  request.pointerX = static_cast<std::uint16_t>(x);
  return "";
}

// At least 2 frames are needed because SweepPointerX divides by steps - 1.
std::string TakeFrames(TrigStudyRequest& request, std::string_view value) {
  int frames = 0;
  const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), frames);
  if (value.empty() || error != std::errc() || end != value.data() + value.size() || frames < 2 ||
      frames > kMostAnimationFrames) {
    return "'" + app::ShowPath(value) + "' is not a whole number from 2 to " +
           std::to_string(kMostAnimationFrames);
  }
  request.frames = frames;
  return "";
}

// These rules cannot sit in the callbacks, since the options may come in any order.
std::string Check(const TrigStudyRequest& request) {
  if (request.degrees && request.pointerX) return "choose --angle or --pointer-x, not both";
  if (request.frames && request.pictures.gifPath.empty()) {
    return "--frames sets the pointer's steps of an animation: add --gif FILE";
  }
  if (!request.pictures.gifPath.empty() && (request.degrees || request.pointerX)) {
    return "--angle and --pointer-x set the pointer of a picture or a window: a --gif sweeps it";
  }
  if (request.pictures.pngPath.empty()) return "";
  // Asking now reports an unusable path before anything is drawn.
  return app::WhyNotWritable(request.pictures.pngPath);
}

}  // namespace

app::CommandLine TrigStudyCommandLine(TrigStudyRequest& request) {
  app::CommandLine commandLine;
  commandLine.program = {
      .name = "trigstudy",
      .summary = "The unit circle, the angle under the mouse pointer, its sine and cosine.",
      .controls =
          "  pointer left/right  the angle, from -pi at the left edge to pi at the right\n"
          "  any key             quit\n"};
  commandLine.options = app::PictureOptions(
      request.pictures, {.png = "write the picture to FILE instead of opening a window",
                         .gif = "write the angle sweeping from -pi to pi to FILE as a GIF"});
  commandLine.options.insert(
      commandLine.options.end(),
      {{"angle", "DEGREES", "start with the pointer where the angle is nearest DEGREES",
        [&request](std::string_view value) { return TakeDegrees(request, value); }},
       {"pointer-x", "X", "start with the pointer at X, 0 to 799 (default 0)",
        [&request](std::string_view value) { return TakePointerX(request, value); }},
       {"frames", "N", "the --gif's pointer steps, 2 to 800 (default 200)",
        [&request](std::string_view value) { return TakeFrames(request, value); }}});
  commandLine.finish = [&request] { return Check(request); };
  commandLine.pictures = &request.pictures;
  return commandLine;
}

std::optional<std::uint16_t> StartPointerX(const TrigStudyRequest& request) {
  if (request.degrees) {
    // For 90 degrees the choice is between column 599 at 89.89 and column 600 at 90.34, so 599 is
    // taken.
    return PointerXNearestAngle(kMaxX, static_cast<double>(*request.degrees * kPi / 180));
  }
  return request.pointerX;
}

std::uint16_t SweepPointerX(int step, int steps) {
  // Dividing by steps - 1 puts the last step exactly on kMaxX. With 5 steps, step 1 is 799 / 4 =
  // 199.75, column 200.
  return static_cast<std::uint16_t>(
      graphics::PixelRound(static_cast<long double>(step) * kMaxX / (steps - 1)));
}

}  // namespace trigstudy
