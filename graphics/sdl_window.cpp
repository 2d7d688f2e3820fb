#include "graphics/sdl_window.h"

// Placeholder; the SDL2 backend replaces it.
namespace graphics {
int RunInSdlWindow(const std::function<int(Platform&)>&) { return 1; }
}  // namespace graphics
