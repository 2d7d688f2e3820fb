/*
 * Hands one request to the command line setup and, by reference, to the callback that runs it
 * inside RunInWindow.
 */
#include "app/run_in_window.h"
#include "lifegame/lifegame_pictures.h"

int main(int argc, char** argv) {
  lifegame::LifeGameRequest request;
  return app::RunInWindow(argc, argv, lifegame::LifeGameCommandLineWithPictures(request),
                          [&request](graphics::Platform& platform) {
                            return lifegame::RunLifeGameRequest(platform, request);
                          });
}
