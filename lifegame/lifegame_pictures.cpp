#include "lifegame/lifegame_pictures.h"

#include "app/animation_file.h"
#include "app/files.h"
#include "graphics/core/key_codes.h"
#include "graphics/core/page.h"
#include "graphics/headless/png_file.h"
#include "lifegame/lifegame_screen.h"

namespace lifegame {

app::CommandLine LifeGameCommandLineWithPictures(LifeGameRequest& request) {
  app::CommandLine commandLine = LifeGameCommandLine(request);
  commandLine.writePng = [&request](graphics::HeadlessWindow& window) {
    return WriteLifeGamePicture(window, request);
  };
  commandLine.writeGif = [&request](graphics::HeadlessWindow& window) {
    return WriteLifeGameAnimation(window, request);
  };
  return commandLine;
}

int WriteLifeGamePicture(graphics::HeadlessWindow& window, LifeGameRequest& request) {
  // The second frame shows the first one's drawing: the starting board, whole.
  graphics::RgbImage picture{graphics::kSurfaceWidth, graphics::kSurfaceHeight, {}};
  window.AtShownPage(2, [&picture](graphics::HeadlessWindow& w) {
    picture.pixels = w.ShownPicture();
    w.PressKey(graphics::keys::kEscape);
  });
  const int status = LifeGameOnBoard(request.board).Run(window);
  if (status != 0) return status;
  if (app::WritePicture("lifegame", request.pictures.pngPath, picture) != 0) return 1;
  return SaveBoardIfAsked(request);
}

int WriteLifeGameAnimation(graphics::HeadlessWindow& window, LifeGameRequest& request) {
  const std::int32_t last = request.generations.value_or(kAnimationGenerations);
  app::AnimationFile animation(request.pictures, app::kDefaultFrameMs);
  // Frame n draws generation n - 1 and then steps on a space; the (n + 1)-th shown page is its
  // picture, as for --png. The frame after the last generation's ends the game on Escape.
  for (std::int32_t shown = 1; shown <= last + 2; ++shown) {
    window.AtShownPage(shown, [&animation, shown, last](graphics::HeadlessWindow& w) {
      if (shown >= 2) animation.AddShownPage(w);
      if (shown <= last) w.PressKey(graphics::keys::kSpace);
      if (shown == last + 2) w.PressKey(graphics::keys::kEscape);
    });
  }
  window.LimitFrames(last + 3);
  const int status = LifeGameOnBoard(request.board).Run(window);
  if (status != 0) return status;
  if (animation.Write("lifegame") != 0) return 1;
  return SaveBoardIfAsked(request);
}

}  // namespace lifegame
