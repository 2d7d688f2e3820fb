#!/usr/bin/env bash
# Figures of the programs in the real SDL window under a private Xvfb server: lifegame's and
# trigstudy's frame rates beside the headless window, time from start to first picture, each
# program's processor time left alone, the time from a press on lifegame left alone to the window
# showing its cell, and each program's peak memory.
# It builds nothing (`make measure-window` builds first) and never fails on speed.
# Usage: tools/measure-window.sh [BUILD_DIR] [window_figures options, see --help]
# SDL reads its hints from the environment, so other window set-ups can be compared, e.g.
#   SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0 tools/measure-window.sh build
set -euo pipefail

build=${1:-build}
shift || true
tool="$build/bin/window_figures"
if [[ ! -x $tool ]]; then
  echo "measure-window: $tool is missing; build first (make build)" >&2
  exit 1
fi
for command in Xvfb xdotool; do
  if ! command -v "$command" >/dev/null; then
    echo "measure-window: $command is missing (tools/ensure-deps.sh installs it)" >&2
    exit 1
  fi
done
"$(dirname "$0")/with-xvfb.sh" "$tool" --programs "$build/bin" "$@"
