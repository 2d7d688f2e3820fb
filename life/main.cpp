/*
 * Runs the Life game in an SDL window and returns its result.
 */
#include "graphics/sdl_window.h"
#include "life/life_screen.h"

int main() { return graphics::RunInSdlWindow(life::RunLifeGame); }
