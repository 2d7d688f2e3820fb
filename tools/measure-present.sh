#!/usr/bin/env bash
# What showing the picture costs at each window scale, in the real window under a private Xvfb
# screen of 2560 x 1920: lifegame runs one generation per frame (right button held), so that every
# refresh shows a new picture; over SECONDS (default 5) the processor time of the window's thread
# (the process's main thread, which converts, enlarges and hands the picture to X) and of the X
# server (which copies it to the screen) is divided by the refreshes. Figures only.
# Usage: tools/measure-present.sh [build folder] [seconds]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
seconds=${2:-5}
hz=$(getconf CLK_TCK)

number_file=$(mktemp)
Xvfb -displayfd 3 -screen 0 2560x1920x24 -nolisten tcp -noreset 3>"$number_file" >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true; rm -f "$number_file"' EXIT
for _ in $(seq 200); do [[ $(wc -l <"$number_file") -ge 1 ]] && break; sleep 0.05; done
export DISPLAY=":$(head -n1 "$number_file")"
caption=$("$build/bin/program_facts" caption lifegame)

ticks() { awk '{ print $14 + $15 }' "$1"; }  # user + system time of a process or thread
printf '%-6s %12s %22s %22s\n' scale window "window thread/present" "X server/present"
for scale in 1 2 3; do
  "$build/bin/lifegame" --scale "$scale" & pid=$!
  window=$(timeout 15 xdotool search --sync --onlyvisible --name "^$caption\$" | head -n1)
  xdotool mousemove --window "$window" 400 300 mousedown 3
  sleep 1
  thread0=$(ticks /proc/$pid/task/$pid/stat) server0=$(ticks /proc/$xvfb/stat) start=$(date +%s.%N)
  sleep "$seconds"
  thread1=$(ticks /proc/$pid/task/$pid/stat) server1=$(ticks /proc/$xvfb/stat) end=$(date +%s.%N)
  xdotool mouseup 3
  kill $pid; wait $pid 2>/dev/null || true
  # The window presents at most once per refresh; Xvfb reports none, so SDL's 60 Hz is used.
  awk -v s="$scale" -v t="$((thread1 - thread0))" -v x="$((server1 - server0))" -v hz="$hz" \
      -v start="$start" -v end="$end" 'BEGIN {
        presents = (end - start) * 60
        printf "%-6s %12s %19.2f ms %19.2f ms\n", s, (800 * s) "x" (600 * s),
               t / hz * 1000 / presents, x / hz * 1000 / presents }'
done
