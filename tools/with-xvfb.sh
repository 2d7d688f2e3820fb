#!/usr/bin/env bash
# Runs a command with DISPLAY pointing at a private Xvfb server, which it starts and stops.
# Xvfb picks a free display number itself (-displayfd), so parallel runs never share a server,
# and -noreset keeps it accepting connections between one test's window and the next.
set -euo pipefail

number_file=$(mktemp)
trap 'rm -f "$number_file"' EXIT
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$number_file" \
  >/tmp/xvfb-$$.log 2>&1 &
xvfb_pid=$!
trap 'kill $xvfb_pid 2>/dev/null || true; wait $xvfb_pid 2>/dev/null || true; rm -f "$number_file"' EXIT
for _ in $(seq 200); do
  [[ $(wc -l <"$number_file") -ge 1 ]] && break  # the number is complete with its newline
  kill -0 $xvfb_pid 2>/dev/null || { echo "Xvfb did not start (see /tmp/xvfb-$$.log)" >&2; exit 1; }
  sleep 0.05
done
[[ $(wc -l <"$number_file") -ge 1 ]] || { echo "Xvfb did not report a display" >&2; exit 1; }
DISPLAY=":$(head -n1 "$number_file")" "$@"
