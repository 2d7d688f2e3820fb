#!/usr/bin/env bash
# Installs the Debian packages that a group of make targets needs, or names them when it cannot.
# Usage: tools/ensure-deps.sh [run|package|test]
#   run      building and running the programs (make run)
#   package  building the Debian package too (make package)
#   test     everything else too: tests, real-window drivers, benchmarks, fuzzers, the package's
#            checks (the default)
set -euo pipefail

# The programs need SDL2 (with X11 for a lost display), FreeType and libpng.
packages=(cmake make g++ pkg-config libsdl2-dev libx11-dev libfreetype-dev libpng-dev)
# CPack finds the programs' libraries with dpkg-shlibdeps (dpkg-dev), which needs file.
if [[ ${1:-test} != run ]]; then
  packages+=(dpkg-dev file)
fi
# Xvfb and xdotool run the real-window tests, and XTest times a click in the window figures; cairo and pixman are the benchmark's peers only;
# muparser checks our formula reader's values in the tests and a fuzzer;
# clang brings libFuzzer, valgrind checks the headless runs for memory errors; lintian,
# desktop-file-validate, appstreamcli and xprop check the package, its entries, metadata and icon;
# giflib reads the programs' GIFs back in the tests, apart from our encoder that writes them.
if [[ ${1:-test} == test ]]; then
  packages+=(libgtest-dev libgmock-dev libbenchmark-dev libgif-dev xvfb xdotool libxtst-dev libmuparser-dev
             libcairo2-dev libpixman-1-dev clang-14 libclang-rt-14-dev valgrind
             lintian desktop-file-utils appstream x11-utils)
fi

missing=()
for package in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$package")
done
((${#missing[@]} == 0)) && exit 0

if [[ $(id -u) -ne 0 ]] || ! command -v apt-get >/dev/null; then
  echo "missing packages, install them as root: apt-get install ${missing[*]}" >&2
  exit 1
fi
echo "installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
if ! apt-get install -y --no-install-recommends "${missing[@]}" >/tmp/ensure-deps.log 2>&1; then
  apt-get update >>/tmp/ensure-deps.log 2>&1 || true
  if ! apt-get install -y --no-install-recommends "${missing[@]}" >>/tmp/ensure-deps.log 2>&1; then
    echo "could not install: ${missing[*]} (see /tmp/ensure-deps.log)" >&2
    exit 1
  fi
fi
