#!/usr/bin/env bash
# The shipped program where no window system can be had: no display named,
# a display nobody answers, a platform that does not exist. Each time it
# says what is missing in one line of its own and ends with status 1: no
# abort, no advice to reinstall.
BUILD=${1:?build directory}
set -euo pipefail
fail() { echo "FAIL: $*" >&2; exit 1; }
app=$BUILD/vellmoor-archive
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# ends_with_line WHAT EXPECTED ENV...: the program under env ENV... ends with
# 1 and writes exactly one line, EXPECTED, to standard error.
ends_with_line() {
  local what=$1 expected=$2 code=0
  shift 2
  env "$@" XDG_RUNTIME_DIR="$tmp" "$app" >"$tmp/out" 2>"$tmp/err" </dev/null || code=$?
  [ "$code" = 1 ] || fail "$what: exit status $code, not 1; it wrote:"$'\n'"$(cat "$tmp/err")"
  [ "$(cat "$tmp/err")" = "$expected" ] ||
    fail "$what: standard error is not the one line '$expected' but:"$'\n'"$(cat "$tmp/err")"
  [ ! -s "$tmp/out" ] || fail "$what: wrote to standard output: $(cat "$tmp/out")"
  echo "$what: $expected"
}

ends_with_line "no display" "vellmoor-archive: no display: neither DISPLAY nor WAYLAND_DISPLAY is set" \
  -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM
# A display number no X server here has: the first of :900 to :999 without a socket.
for n in $(seq 900 999); do [ -e "/tmp/.X11-unix/X$n" ] || break; done
ends_with_line "a display nobody answers" "vellmoor-archive: cannot open the display \":$n\"" \
  -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=":$n"
ends_with_line "an unknown platform" \
  "vellmoor-archive: cannot start on the window system \"nosuchplatform\" named by QT_QPA_PLATFORM" \
  QT_QPA_PLATFORM=nosuchplatform
echo "PASS"
