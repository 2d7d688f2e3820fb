#!/usr/bin/env bash
# Runs each program in the real window under a private Xvfb server for a long time with scripted
# input (clicks, drags, keys that do not end it, pointer sweeps) and samples its resident memory
# every 10 seconds. Fails when a program dies or hangs, or when its memory grows by more than
# 1 MB after the first minute.
# Usage: tools/long-run.sh [build dir] [lifegame|trigstudy|funcplot|all] [seconds]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
which=${2:-all}
seconds=${3:-600}
readonly sample_every=10 settle=60 allowed_growth_kb=1024

if [[ ${LONG_RUN_INSIDE:-} != 1 ]]; then
  programs=(lifegame trigstudy funcplot)
  [[ $which == all ]] || programs=("$which")
  failed=0
  for program in "${programs[@]}"; do
    LONG_RUN_INSIDE=1 tools/with-xvfb.sh "$0" "$build" "$program" "$seconds" || failed=1
  done
  exit $failed
fi

caption=$("$build/bin/program_facts" caption "$which") || { echo "unknown program: $which" >&2; exit 2; }
# The middle pixels of the board's rows that the window shows whole (columns are alike).
mapfile -t middles < <("$build/bin/program_facts" cell-middles)

"$build/bin/$which" >/dev/null &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT
window=$(timeout 20 xdotool search --sync --onlyvisible --name "^$caption\$" | head -n1) || true
[[ -n $window ]] || { echo "$which: no window appeared" >&2; exit 1; }

x() { xdotool "$@" >/dev/null 2>&1 || true; }
# There is no window manager to give the focus, so it is given before each key.
key() { x windowfocus "$window"; x key --window "$window" --clearmodifiers "$@"; }
move() { x mousemove --window "$window" "$1" "$2"; }
drag() {  # button x1 y1 x2 y2: pressed at the first point, moved in steps, let go at the second
  move "$2" "$3"
  x mousedown "$1"
  for step in 1 2 3 4 5 6 7 8; do
    move $(($2 + ($4 - $2) * step / 8)) $(($3 + ($5 - $3) * step / 8))
    sleep 0.02
  done
  x mouseup "$1"
}
sweep() {  # y: the pointer across the window and back
  for px in $(seq 0 40 799) $(seq 799 -40 0); do move "$px" "$1"; done
}

# One round of input, about a second long; round is its number.
lifegame_round() {
  local r=$1
  case $((r % 6)) in
    0) move "${middles[r % ${#middles[@]}]}" "${middles[r * 7 % ${#middles[@]}]}"; x click 1 ;;
    1) drag 1 $((r * 13 % 500 + 40)) 80 $((r * 29 % 500 + 40)) 500 ;;
    2) key space ;;
    3) move 300 300; x mousedown 3; sleep 0.5; x mouseup 3 ;;  # one generation per frame
    4) key a b 1 Up F1 Return ;;  # keys the game reads and ignores
    5) sweep $((r * 37 % 600)) ;;
  esac
}
trigstudy_round() {  # the buttons do nothing; any key would end it
  local r=$1
  case $((r % 3)) in
    0) sweep $((r * 37 % 600)) ;;
    1) move $((r * 53 % 800)) 300; x click $((1 + r % 3)) ;;
    2) drag 1 100 100 700 500 ;;
  esac
}
# Keys move it on, five in the whole run so that it stays on the last graph, waiting, till the end.
funcplot_round() {
  local r=$1
  if ((r % 2 == 0)); then sweep $((r * 37 % 600)); else move 400 300; x click 1; fi
  local slide_due=$((1 + elapsed * 6 / seconds))
  if ((slide < 6 && slide < slide_due)); then key space; slide=$((slide + 1)); fi
}

rss_kb() { awk '/^VmRSS:/ {print $2}' "/proc/$pid/status" 2>/dev/null; }

start=$EPOCHSECONDS
elapsed=0 round=0 slide=1 next_sample=0
samples=()
while ((elapsed < seconds)); do
  kill -0 $pid 2>/dev/null || { echo "$which: ended during the run, after $elapsed s" >&2; exit 1; }
  if ((elapsed >= next_sample)); then
    samples+=("$elapsed:$(rss_kb)")
    next_sample=$((next_sample + sample_every))
  fi
  "${which}_round" $round
  round=$((round + 1))
  sleep 0.2
  elapsed=$((EPOCHSECONDS - start))
done
samples+=("$elapsed:$(rss_kb)")

case $which in
  lifegame) key Escape ;;
  trigstudy) key a ;;
  funcplot) key space ;;
esac
status=0
for _ in $(seq 100); do kill -0 $pid 2>/dev/null || break; sleep 0.05; done
if kill -0 $pid 2>/dev/null; then
  echo "$which: still running 5 s after its ending key" >&2
  status=1
else
  wait $pid || { echo "$which: ended with status $?" >&2; status=1; }
fi
trap - EXIT

# Growth after the first minute: the highest sample from then on above the one at the minute.
baseline="" peak=0 series=""
for sample in "${samples[@]}"; do
  t=${sample%%:*} kb=${sample#*:}
  series+=" ${t}s=${kb}"
  if ((t >= settle || ${#samples[@]} <= 2)); then
    [[ -n $baseline ]] || baseline=$kb
    ((kb > peak)) && peak=$kb
  fi
done
growth=$((peak - baseline))
echo "$which: resident kB every ${sample_every} s:$series"
echo "$which: $((seconds)) s, ${#samples[@]} samples, ${samples[0]#*:} kB at start," \
  "$baseline kB at ${settle} s, peak $peak kB after it: growth $growth kB (allowed $allowed_growth_kb)"
((growth <= allowed_growth_kb)) || { echo "$which: memory grew by $growth kB" >&2; status=1; }
exit $status
