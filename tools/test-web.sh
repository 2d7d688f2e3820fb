#!/usr/bin/env bash
# The browser build's checks: the same frames drawn by the desktop build and by the WebAssembly
# build under Node must be the same pictures, then the site in Chromium and Firefox (web/tests).
# Prints the site's size and writes the browsers' figures to <web build>/figures.json.
# Usage: tools/test-web.sh <desktop build> <web build>
set -euo pipefail
cd "$(dirname "$0")/.."
desktop=$1 web=$2

echo "--- the same frames, desktop and WebAssembly"
"$desktop/bin/frame_prints" scenes >"$web/frames-desktop.txt"
node "$web/bin/frame_prints.js" scenes >"$web/frames-wasm.txt"
pictures=$(wc -l <"$web/frames-desktop.txt")
if ! cmp -s "$web/frames-desktop.txt" "$web/frames-wasm.txt"; then
  echo "pictures that differ (scene, frame, desktop hash, WebAssembly hash):"
  paste -d' ' "$web/frames-desktop.txt" "$web/frames-wasm.txt" | awk '$3 != $6 {print $1, $2, $3, $6}'
  echo "0 passed, 1 failed"
  exit 1
fi
echo "$pictures pictures equal"

echo "--- frames per second, headless: desktop, then WebAssembly under Node"
"$desktop/bin/frame_prints" speed
node "$web/bin/frame_prints.js" speed

echo "--- size of the site"
site="$web/site"
gzipped() { for file in "$@"; do gzip -9 -c "$site/$file"; done | wc -c; }
first=(index.html page.css page.js programs.js programs.wasm)
code=$(cat "$site/programs.wasm" "$site/programs.js" | wc -c)
echo "programs.wasm + programs.js: $code bytes, $(gzipped programs.wasm programs.js) gzipped"
echo "before the first picture (${first[*]}): $(gzipped "${first[@]}") bytes gzipped"
echo "glyphs.bin, fetched after it: $(gzipped glyphs.bin) gzipped;" \
  "whole site $(gzipped $(cd "$site" && find . -type f)) gzipped"
single="$web/teaching-graphics.html"
echo "the one-file page: $(wc -c <"$single") bytes, $(gzip -9 -c "$single" | wc -c) gzipped"

echo "--- the site in Chromium and Firefox"
SITE="$site" SINGLE_PAGE="$(realpath "$single")" FRAME_PRINTS="$desktop/bin/frame_prints" \
  TG_WEB_FIGURES="$web/figures.json" DESKTOP_BIN="$desktop/bin" \
  node --test web/tests/browser.test.mjs web/tests/lesson_link.test.mjs
