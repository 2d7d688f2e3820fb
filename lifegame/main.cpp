#include "app/command_line.h"
#include "lifegame/lifegame_command_line.h"

int main(int argc, char** argv) {
  lifegame::LifeGameRequest request;
  return app::RunInWindow(argc, argv, lifegame::LifeGameCommandLine(request),
                          [&request](graphics::Platform& platform) {
                            return lifegame::RunLifeGameRequest(platform, request);
                          });
}
