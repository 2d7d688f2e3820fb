/*
 * Runs the demo screen in an SDL window.
 */
#include "graphics/demo/platform_demo_screen.h"
#include "graphics/sdl/sdl_window.h"

int main() { return graphics::RunInSdlWindow(graphics::RunPlatformDemo); }
