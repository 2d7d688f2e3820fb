#include "lifegame/lifegame_pictures.h"

#include "app/files.h"
#include "graphics/core/key_codes.h"
#include "graphics/core/page.h"
#include "graphics/headless/png_file.h"
#include "lifegame/lifegame_screen.h"

namespace lifegame {

app::CommandLine LifeGameCommandLineWithPictures(LifeGameRequest& request) {
  app::CommandLine commandLine = LifeGameCommandLine(request);
  commandLine.writePictures = [&request](graphics::HeadlessWindow& window) {
    return WriteLifeGamePicture(window, request);
  };
  return commandLine;
}

int WriteLifeGamePicture(graphics::HeadlessWindow& window, LifeGameRequest& request) {
  // The second frame shows the first one's drawing: the starting board, whole.
  graphics::Picture picture{graphics::kSurfaceWidth, graphics::kSurfaceHeight, {}};
  window.AtShownPage(2, [&picture](graphics::HeadlessWindow& w) {
    picture.pixels = w.ShownPicture();
    w.PressKey(graphics::keys::kEscape);
  });
  const int status = LifeGameOnBoard(request.board).Run(window);
  if (status != 0) return status;
  if (app::WritePicture("lifegame", request.pngPath, picture) != 0) return 1;
  return SaveBoardIfAsked(request);
}

}  // namespace lifegame
