/*
 * Writes the study's pictures by running the real screen loop in a headless window. Handlers are
 * registered for chosen shown pages before RunTrigStudy starts; during the run they copy the page,
 * move the pointer and finally press a key to end it. Only after a run that returns 0 is the file
 * written.
 */
#include "trigstudy/trigstudy_pictures.h"

#include <cstdio>
#include <iostream>

#include "app/animation_file.h"
#include "app/files.h"
#include "graphics/core/key_codes.h"
#include "graphics/core/page.h"
#include "trigstudy/trig_scene.h"
#include "trigstudy/trigstudy_screen.h"

namespace trigstudy {

// Both callbacks refer to the request, so they see the values parsed later, and it must outlive
// them.
app::CommandLine TrigStudyCommandLineWithPictures(TrigStudyRequest& request) {
  app::CommandLine commandLine = TrigStudyCommandLine(request);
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
  const std::uint16_t pointerX = StartPointerX(request).value_or(0);
  if (request.degrees) {
    // The angle does not depend on the height, so 0 serves as maxY.
    const long double degrees = MakeTrigScene(kMaxX, 0, pointerX).angle * 180 / kPi;
    char line[80];
    std::snprintf(line, sizeof line, "--pointer-x %d gives %.2Lf degrees\n", pointerX, degrees);
    out << line;
  }
  // The second frame shows the first one's drawing, made with the pointer already there.
  window.MovePointer(pointerX, graphics::kSurfaceHeight / 2);
  graphics::RgbImage picture{graphics::kSurfaceWidth, graphics::kSurfaceHeight, {}};
  // The handler runs inside RunTrigStudy below, while picture is still alive.
  window.AtShownPage(2, [&picture](graphics::HeadlessWindow& w) {
    picture.pixels = w.ShownPicture();
    w.PressKey(graphics::keys::kEscape);
  });
  if (const int status = RunTrigStudy(window); status != 0) return status;
  return app::WritePicture("trigstudy", request.pictures.pngPath, picture);
}

int WriteTrigStudyAnimation(graphics::HeadlessWindow& window, const TrigStudyRequest& request) {
  const int steps = request.frames.value_or(kAnimationFrames);
  app::AnimationFile animation(request.pictures, app::kDefaultFrameMs);
  // As for --png, the n-th shown page is the (n - 1)-th frame's drawing, made with the pointer
  // where the step before the frame left it.
  window.MovePointer(SweepPointerX(0, steps), graphics::kSurfaceHeight / 2);
  // With 5 steps the pages are 2 to 6: page 2 holds step 0 and page 6 holds step 4.
  for (int shown = 2; shown <= steps + 1; ++shown) {
    // The page number is captured by value because the loop has ended when the handler runs.
    window.AtShownPage(shown, [&animation, shown, steps](graphics::HeadlessWindow& w) {
      // The page is added before the pointer moves on to the column of the next one.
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
