#include "trigstudy/trigstudy_command_line.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <iostream>

#include "app/animation_file.h"
#include "app/files.h"
#include "graphics/core/key_codes.h"
#include "graphics/core/page.h"
#include "graphics/core/pixel_round.h"
#include "trigstudy/trig_scene.h"
#include "trigstudy/trigstudy_screen.h"

namespace trigstudy {

namespace {

// The surface's last column: the pointer's x runs from 0 to it.
constexpr std::int16_t kMaxX = graphics::kSurfaceWidth - 1;

std::string TakeDegrees(TrigStudyRequest& request, std::string_view value) {
  double degrees = 0;
  const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), degrees);
  if (value.empty() || error != std::errc() || end != value.data() + value.size() ||
      !(degrees >= -180 && degrees <= 180)) {
    return "'" + app::ShowPath(value) + "' is not a number of degrees from -180 to 180";
  }
  request.degrees = degrees;
  return "";
}

std::string TakePointerX(TrigStudyRequest& request, std::string_view value) {
  int x = -1;
  const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), x);
  if (value.empty() || error != std::errc() || end != value.data() + value.size() || x < 0 ||
      x > kMaxX) {
    return "'" + app::ShowPath(value) + "' is not a whole number from 0 to " +
           std::to_string(kMaxX);
  }
  request.pointerX = static_cast<std::uint16_t>(x);
  return "";
}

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

std::string Check(const TrigStudyRequest& request) {
  if (request.degrees && request.pointerX) return "choose --angle or --pointer-x, not both";
  if (request.frames && request.pictures.gifPath.empty()) {
    return "--frames sets the pointer's steps of an animation: add --gif FILE";
  }
  if (request.pictures.pngPath.empty()) {
    if (request.degrees || request.pointerX) {
      return "--angle and --pointer-x set the pointer of a picture: add --png FILE";
    }
    return "";
  }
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
      {{"angle", "DEGREES", "the picture's pointer where the angle is nearest DEGREES",
        [&request](std::string_view value) { return TakeDegrees(request, value); }},
       {"pointer-x", "X", "the picture's pointer at X, 0 to 799 (default 0)",
        [&request](std::string_view value) { return TakePointerX(request, value); }},
       {"frames", "N", "the --gif's pointer steps, 2 to 800 (default 200)",
        [&request](std::string_view value) { return TakeFrames(request, value); }}});
  commandLine.finish = [&request] { return Check(request); };
  commandLine.pictures = &request.pictures;
  commandLine.writePng = [&request](graphics::HeadlessWindow& window) {
    return WriteTrigStudyPicture(window, request, std::cout);
  };
  commandLine.writeGif = [&request](graphics::HeadlessWindow& window) {
    return WriteTrigStudyAnimation(window, request);
  };
  return commandLine;
}

int WriteTrigStudyPicture(graphics::HeadlessWindow& window, const TrigStudyRequest& request,
                          std::ostream& out) {
  std::uint16_t pointerX = request.pointerX.value_or(0);
  if (request.degrees) {
    pointerX = PointerXNearestAngle(kMaxX, static_cast<double>(*request.degrees * kPi / 180));
    const long double degrees = MakeTrigScene(kMaxX, 0, pointerX).angle * 180 / kPi;
    char line[80];
    std::snprintf(line, sizeof line, "--pointer-x %d gives %.2Lf degrees\n", pointerX, degrees);
    out << line;
  }
  // The second frame shows the first one's drawing, made with the pointer already there.
  window.MovePointer(pointerX, graphics::kSurfaceHeight / 2);
  graphics::Picture picture{graphics::kSurfaceWidth, graphics::kSurfaceHeight, {}};
  window.AtShownPage(2, [&picture](graphics::HeadlessWindow& w) {
    picture.pixels = w.ShownPicture();
    w.PressKey(graphics::keys::kEscape);
  });
  if (const int status = RunTrigStudy(window); status != 0) return status;
  return app::WritePicture("trigstudy", request.pictures.pngPath, picture);
}

std::uint16_t SweepPointerX(int step, int steps) {
  return static_cast<std::uint16_t>(
      graphics::PixelRound(static_cast<long double>(step) * kMaxX / (steps - 1)));
}

int WriteTrigStudyAnimation(graphics::HeadlessWindow& window, const TrigStudyRequest& request) {
  const int steps = request.frames.value_or(kAnimationFrames);
  app::AnimationFile animation(request.pictures, app::kDefaultFrameMs);
  // As for --png, the n-th shown page is the (n - 1)-th frame's drawing, made with the pointer
  // where the step before the frame left it.
  window.MovePointer(SweepPointerX(0, steps), graphics::kSurfaceHeight / 2);
  for (int shown = 2; shown <= steps + 1; ++shown) {
    window.AtShownPage(shown, [&animation, shown, steps](graphics::HeadlessWindow& w) {
      animation.AddShownPage(w);
      if (shown <= steps)
        w.MovePointer(SweepPointerX(shown - 1, steps), graphics::kSurfaceHeight / 2);
      if (shown == steps + 1) w.PressKey(graphics::keys::kEscape);
    });
  }
  if (const int status = RunTrigStudy(window); status != 0) return status;
  return animation.Write("trigstudy");
}

}  // namespace trigstudy
