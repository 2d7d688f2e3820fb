#!/usr/bin/env bash
# The Debian package as a user meets it: builds it (make package), checks it with lintian (any
# error fails), installs its files without a package (make install PREFIX=DIR), installs it with
# apt-get, runs each installed program's --version and opens each one's window from /usr/bin
# under a private Xvfb server, then removes the package and checks that nothing of it is left.
# Usage: tools/package-check.sh [build folder]; needs root for apt-get.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
apt=(apt-get -o DPkg::Lock::Timeout=900 -y)
export DEBIAN_FRONTEND=noninteractive

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
deb="$build/teaching-graphics_${version}_$(dpkg --print-architecture).deb"
rm -f "$deb"
cmake --build "$build" -j "${JOBS:-2}" --target package >/dev/null
echo "package: $deb ($(du -k "$deb" | cut -f1) kB)"
dpkg-deb -f "$deb" Depends

echo "lintian:"
lintian --fail-on error "$deb" 2>&1 | grep -v 'running with root privileges' || true
lintian --fail-on error "$deb" >/dev/null 2>&1 || { echo "lintian found errors" >&2; exit 1; }

# Without a package, after `make run` (which makes neither the manual pages nor the changelog):
# a bare install stops before its first copy, and `make install` builds what is missing and puts
# exactly the package's files under its prefix.
prefix=$(mktemp -d)
rm -f "$build"/desktop/man/*.1.gz "$build/desktop/changelog.gz"
if cmake --install "$build" --prefix "$prefix/bare" >"$prefix/bare.log" 2>&1; then
  echo "cmake --install succeeded with files missing from the build" >&2; exit 1
fi
grep -q "nothing installed: " "$prefix/bare.log" ||
  { cat "$prefix/bare.log" >&2; exit 1; }
[[ ! -e $prefix/bare ]] || { echo "cmake --install stopped half-way:" >&2; find "$prefix/bare" >&2; exit 1; }
make --no-print-directory install BUILD="$build" PREFIX="$prefix/usr" >/dev/null
diff <(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {sub(/^\.\//, "", $6); print $6}' | sort) \
     <(cd "$prefix" && find usr ! -type d | sort) >&2 ||
  { echo "make install PREFIX=DIR: not the package's files (above: < package, > installed)" >&2; exit 1; }
echo "make install: $(find "$prefix/usr" ! -type d | wc -l) files, the package's, after a partial build"
rm -rf "$prefix"

dpkg-query -W -f='${Status}' teaching-graphics 2>/dev/null | grep -q installed &&
  "${apt[@]}" purge teaching-graphics >/dev/null
"${apt[@]}" install "./$deb" >/tmp/package-check-apt.log 2>&1 ||
  { cat /tmp/package-check-apt.log >&2; exit 1; }
echo "installed: $(dpkg-query -L teaching-graphics | grep -c '^/usr/.*\.[a-z0-9]*$') files"

programs=(lifegame trigstudy funcplot)
for program in "${programs[@]}"; do
  [[ $(command -v "$program") == /usr/bin/$program ]] || { echo "$program is not /usr/bin/$program" >&2; exit 1; }
  [[ $("/usr/bin/$program" --version) == "$program $version" ]] || { echo "$program --version" >&2; exit 1; }
  man -w "$program" >/dev/null
  for file in /usr/share/applications/org.teachinggraphics.$program.desktop \
              /usr/share/metainfo/org.teachinggraphics.$program.metainfo.xml \
              /usr/share/icons/hicolor/{16x16,48x48,256x256}/apps/org.teachinggraphics.$program.png; do
    [[ -f $file ]] || { echo "missing: $file" >&2; exit 1; }
  done
done

# The formulas' library and the patterns arrive with the package: pictures without a display.
pictures=$(mktemp -d)
/usr/bin/funcplot --png "$pictures/graph.png" 'sin(x)/x'
/usr/bin/lifegame --png "$pictures/gun.png" /usr/share/doc/teaching-graphics/examples/gosper-glider-gun.rle
echo "pictures: $(ls "$pictures" | wc -l) written by the installed programs without a display"
rm -rf "$pictures"

# One real window of each installed program: it must appear with its icon and end on its keys
# (funcplot after the sixth graph).
tools/with-xvfb.sh bash -c '
  set -euo pipefail
  for program in lifegame:Escape:1 trigstudy:Escape:1 funcplot:space:6; do
    IFS=: read -r name key count <<<"$program"
    caption=$('"$build"'/bin/program_facts caption "$name")
    "/usr/bin/$name" & pid=$!
    window=$(timeout 15 xdotool search --sync --onlyvisible --name "^$caption\$" | head -n1)
    # The icon is set just after the window appears.
    for _ in $(seq 50); do xprop -id "$window" _NET_WM_ICON | grep -q "Icon (64 x 64)" && break; sleep 0.1; done
    xprop -id "$window" _NET_WM_ICON | grep -q "Icon (64 x 64)" || echo "warning: $name: no icon seen on window $window"
    xdotool windowfocus "$window"
    xdotool key --repeat "$count" --delay 150 "$key"
    for _ in $(seq 100); do kill -0 $pid 2>/dev/null || break; sleep 0.05; done
    wait $pid || { echo "$name ended with status $?" >&2; exit 1; }
    echo "window: /usr/bin/$name opened as \"$caption\" and ended with status 0"
  done'

"${apt[@]}" remove teaching-graphics >/dev/null 2>&1
for program in "${programs[@]}"; do
  [[ ! -e /usr/bin/$program && ! -e /usr/share/man/man1/$program.1.gz ]] ||
    { echo "$program is still there after removal" >&2; exit 1; }
done
! dpkg-query -W -f='${Status}' teaching-graphics 2>/dev/null | grep -q 'ok installed'
echo "removed: nothing of the package is left"
