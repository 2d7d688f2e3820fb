#!/usr/bin/env bash
# Installs what the browser build and its tests need, or names it when it cannot: Debian's
# Emscripten (its JavaScript optimizer needs node-acorn), Chromium's headless shell and Firefox
# ESR for the tests, and the tests' npm packages exactly as web/tests/package-lock.json pins them
# (puppeteer-core, which drives those two browsers and never downloads one of its own).
# Usage: tools/ensure-web-deps.sh [build|test]   (test, the default, adds the browsers and npm)
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(emscripten node-acorn)
command -v node >/dev/null || packages+=(nodejs)
if [[ ${1:-test} != build ]]; then
  packages+=(chromium-headless-shell firefox-esr)
  command -v npm >/dev/null || packages+=(npm)
fi

missing=()
for package in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$package")
done
if ((${#missing[@]} > 0)); then
  if [[ $(id -u) -ne 0 ]] || ! command -v apt-get >/dev/null; then
    echo "missing packages, install them as root: apt-get install ${missing[*]}" >&2
    exit 1
  fi
  echo "installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt=(apt-get -o DPkg::Lock::Timeout=900 install -y --no-install-recommends "${missing[@]}")
  if ! "${apt[@]}" >/tmp/ensure-web-deps.log 2>&1; then
    apt-get -o DPkg::Lock::Timeout=900 update >>/tmp/ensure-web-deps.log 2>&1 || true
    if ! "${apt[@]}" >>/tmp/ensure-web-deps.log 2>&1; then
      echo "could not install: ${missing[*]} (see /tmp/ensure-web-deps.log)" >&2
      exit 1
    fi
  fi
fi

# npm writes its own copy of the lock file into node_modules: newer means the install is current.
if [[ ${1:-test} != build && ! web/tests/node_modules/.package-lock.json -nt web/tests/package-lock.json ]]; then
  echo "installing the browser tests' npm packages (web/tests/package-lock.json)"
  (cd web/tests && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error)
fi
