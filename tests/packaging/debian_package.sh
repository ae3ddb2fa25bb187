#!/usr/bin/env bash
# The Debian package: built when missing or older than the program, then its
# control fields, its dependencies (computed from the binary: runtime
# libraries only, no development or font package), Qt's Wayland platform
# recommended (so a Wayland session runs the program natively), its exact
# file list, a stripped program in /usr/games, and lintian without errors.
BUILD=${1:?build directory}
VERSION=${2:?package version}
set -euo pipefail
fail() { echo "FAIL: $*" >&2; exit 1; }
here=$(dirname "$0")
source "$here/installed_files.bash"
need cmake dpkg-deb dpkg-query ldd lintian readelf

deb=$BUILD/vellmoor-archive_${VERSION}_amd64.deb
if [ ! "$deb" -nt "$BUILD/vellmoor-archive" ]; then
  cmake --build "$BUILD" --target package >/dev/null
fi
[ -f "$deb" ] || fail "the package target did not write $deb"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = vellmoor-archive ] || fail "Package is '$(field Package)'"
[ "$(field Version)" = "$VERSION" ] || fail "Version is '$(field Version)'"
[ "$(field Architecture)" = amd64 ] || fail "Architecture is '$(field Architecture)'"
[ "$(field Section)" = games ] || fail "Section is '$(field Section)'"
[[ "$(field Maintainer)" =~ ^[^\<]+\ \<[^@\>]+@[^\>]+\>$ ]] || fail "Maintainer is '$(field Maintainer)'"
[ "$(field Description | wc -l)" -ge 2 ] || fail "the description has no extended text"

depends=$(field Depends)
echo "Depends: $depends"
# Every library the program loads, by the package that ships it on this
# release (libqt6core6 on Debian 12 is libqt6core6t64 on 13): ask the package
# database for the file the loader resolves each needed name to.
depended=$(tr ',|' '\n\n' <<<"$depends" | awk '{ print $1 }')
needed=$(readelf -d "$BUILD/vellmoor-archive" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')
[ -n "$needed" ] || fail "no needed libraries read from the program"
for soname in $needed; do
  path=$(ldd "$BUILD/vellmoor-archive" | awk -v so="$soname" '$1 == so { print $3; exit }')
  [ -n "$path" ] || fail "the loader does not know $soname"
  owner=$(dpkg-query -S "$(readlink -f "$path")" 2>/dev/null || dpkg-query -S "$path") || fail "no package ships $path"
  package=${owner%%:*}
  grep -qxF "$package" <<<"$depended" || fail "Depends lacks $package (for $soname)"
done
if grep -qE -- '-dev( |,|$)|(^|, )fonts-' <<<"$depends"; then fail "Depends names a development or font package"; fi
[ "$(field Recommends)" = qt6-wayland ] || fail "Recommends is '$(field Recommends)', not qt6-wayland"

diff -u <(installed_files games | sed 's|^|usr/|') \
        <(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $6}' | sed 's|^\./||' | LC_ALL=C sort) ||
  fail "the package's files differ from the expected ones"

unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT
dpkg-deb -x "$deb" "$unpacked"
if readelf -S "$unpacked/usr/games/vellmoor-archive" | grep -q '\.symtab'; then fail "the program is not stripped"; fi

# lintian exits 1 on errors; anything else non-zero is lintian failing.
status=0
report=$(lintian "$deb" 2>&1) || status=$?
echo "$report"
if grep -q '^E: ' <<<"$report"; then fail "lintian reports errors"; fi
[ "$status" = 0 ] || fail "lintian failed with status $status"
echo "PASS"
