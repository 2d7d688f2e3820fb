#!/usr/bin/env bash
# Runs a command with DISPLAY pointing at a private Xvfb server, which it starts and stops.
set -euo pipefail

display=""
for number in $(seq 90 140); do
  if [[ ! -e /tmp/.X11-unix/X$number && ! -e /tmp/.X$number-lock ]]; then display=":$number"; break; fi
done
[[ -n "$display" ]] || { echo "no free X display number" >&2; exit 1; }

Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/tmp/xvfb$display.log 2>&1 &
xvfb_pid=$!
trap 'kill $xvfb_pid 2>/dev/null || true; wait $xvfb_pid 2>/dev/null || true' EXIT
for _ in $(seq 100); do
  [[ -e /tmp/.X11-unix/X${display#:} ]] && break
  sleep 0.05
done
DISPLAY="$display" "$@"
