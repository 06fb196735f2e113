#!/usr/bin/env bash
# Installs a build into a scratch DESTDIR with `make install` and checks the installed game as a player's
# desktop and a packager would: every file in its place, both programs starting from any folder and finding
# their content relative to themselves (also after the tree is moved), --version, a screenshot, the man
# pages, the desktop entry and the metainfo valid, the Debian package's contents and dependencies, and
# `make uninstall` leaving no file behind. Usage: test_install.sh [PRESET] (default debug, as `make test`
# builds it).
set -euo pipefail
preset=${1:-debug}
repo=$(cd "$(dirname "$0")/.." && pwd)
build="$repo/build/$preset"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
dest="$scratch/root"
prefix=/usr
failures=0

fail() {
  echo "test-install: FAIL: $*" >&2
  failures=$((failures + 1))
}
check() {  # check DESCRIPTION COMMAND...
  local what=$1
  shift
  if "$@" >"$scratch/out" 2>&1; then echo "ok   $what"; else fail "$what"; sed 's/^/     /' "$scratch/out" >&2; fi
}
# Runs an installed program from a folder that is neither the source tree nor the build, without the
# content override of the test suite (under a virtual display when there is none). Sanitised builds keep
# allocations of the display libraries at exit.
run_installed() {
  local display=()
  if [ -z "${DISPLAY:-}" ] && command -v xvfb-run >/dev/null; then display=(xvfb-run -a); fi
  (cd "$scratch" && env -u REEFBLADE_CONTENT_DIR ASAN_OPTIONS=detect_leaks=0 "${display[@]}" "$@")
}

make -s -C "$repo" install INSTALL_PRESET="$preset" PREFIX="$prefix" DESTDIR="$dest" >/dev/null
root="$dest$prefix"
(cd "$dest" && find . -type f | sed 's|^\.||' | sort) >"$scratch/installed"
version=$(sed -n 's/^project(reefblade VERSION \([0-9.]*\).*/\1/p' "$repo/CMakeLists.txt")

# --- Files in their places.
for file in bin/reefblade bin/reefblade-sim share/reefblade/Fish_Level_Config.json \
            share/reefblade/scenes/arena.json share/applications/reefblade.desktop \
            share/icons/hicolor/scalable/apps/reefblade.svg \
            share/man/man6/reefblade.6.gz share/man/man6/reefblade-sim.6.gz; do
  [ -f "$root/$file" ] || fail "installed $file"
done
for size in 16 22 24 32 48 64 128 256 512; do
  png="$root/share/icons/hicolor/${size}x${size}/apps/reefblade.png"
  check "icon ${size}x${size} is a ${size}x${size} PNG with transparency" \
    grep -q "PNG image data, $size x $size, 8-bit/color RGBA" <(file "$png")
done
check "the SVG icon is an SVG" grep -q "SVG Scalable Vector Graphics" <(file "$root/share/icons/hicolor/scalable/apps/reefblade.svg")

# --- The programs, from elsewhere.
check "reefblade --version" grep -qx "reefblade $version" <(run_installed "$root/bin/reefblade" --version)
check "reefblade-sim --version" grep -qx "reefblade-sim $version" <(run_installed "$root/bin/reefblade-sim" --version)
check "reefblade-sim plays a match with the installed content" \
  grep -q '"summary"' <(run_installed "$root/bin/reefblade-sim" --matches 1 --seed 1 --json 2>&1)

# The installed content is the one read: with a table taken out of it the game names that folder. The tree
# is moved first, so the folder is found from where the program is, not from where it was installed.
mv "$dest" "$scratch/moved"
moved="$scratch/moved$prefix"
mv "$moved/share/reefblade/Flag.json" "$scratch/Flag.json"
check "a moved install reads its own content" \
  grep -qF "Flag.json: missing from $moved/share/reefblade" <(run_installed "$moved/bin/reefblade-sim" --matches 1 --seed 1 2>&1)
mv "$scratch/Flag.json" "$moved/share/reefblade/Flag.json"
mv "$scratch/moved" "$dest"

shot="$scratch/shot.png"
if run_installed "$root/bin/reefblade" --screenshot "$shot" --frames 30 --window 640x360 --data-dir "$scratch/data" \
  >"$scratch/out" 2>&1; then
  check "reefblade --screenshot writes a PNG" grep -q "PNG image data" <(file "$shot")
else
  fail "reefblade --screenshot"
  sed 's/^/     /' "$scratch/out" >&2
fi

# --- Man pages, desktop entry, metainfo.
for program in reefblade reefblade-sim; do
  check "man page of $program names --version" grep -q -- 'version' <(zcat "$root/share/man/man6/$program.6.gz")
done
check "desktop entry validates" desktop-file-validate "$root/share/applications/reefblade.desktop"
metainfo=("$root"/share/metainfo/*.metainfo.xml)
check "one metainfo file" test "${#metainfo[@]}" -eq 1 -a -f "${metainfo[0]}"
check "metainfo validates" appstreamcli validate --no-net "${metainfo[0]}"

# --- The Debian package of the same build: the installed files, under /usr, and the SDL2 runtime.
(cd "$build" && cpack -G DEB -B "$scratch/package" >/dev/null)
deb=$(ls "$scratch"/package/reefblade_"$version"_*.deb)
for lib in libsdl2-2.0-0 libsdl2-ttf-2.0-0 libsdl2-image-2.0-0 fonts-dejavu-core; do
  check "package depends on $lib" grep -qx "$lib" <(dpkg-deb -f "$deb" Depends | tr ',' '\n' | awk '{print $1}')
done
dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $6}' | sed 's|^\.||' | sort >"$scratch/packaged"
check "package holds what make install installs" diff "$scratch/installed" "$scratch/packaged"

# --- Uninstalling leaves no file, also after packaging (which rewrites CMake's own install manifest).
make -s -C "$repo" uninstall INSTALL_PRESET="$preset" >/dev/null
check "make uninstall leaves no file behind" test -z "$(find "$dest" -type f -o -type l)"

if [ "$failures" -gt 0 ]; then
  echo "test-install: $failures check(s) failed" >&2
  exit 1
fi
echo "test-install: all checks passed"
