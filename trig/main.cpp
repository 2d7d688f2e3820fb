/*
 * Runs RunTrigStudy in an SDL window and exits with that call's result.
 */
#include "graphics/sdl_window.h"
#include "trig/trig_study.h"

int main() { return graphics::RunInSdlWindow(trig::RunTrigStudy); }
