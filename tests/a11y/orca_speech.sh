#!/usr/bin/env bash
# What the screen reader Orca says while the archive is worked with keys and
# the mouse: the real program and Orca on a private virtual display, in a
# private D-Bus session with its own AT-SPI bus; orca_speech.py plays the
# steps and reads Orca's speech back from its debug output.
#
#   orca_speech.sh PROGRAM|BUILD-DIR [--current-only] [--transcript FILE]
#                  [--orca-log FILE]
#
# --current-only runs every step but checks only the rows marked current
# (what the program does today), not those marked FIX or NEW; --transcript
# writes the speech per step to FILE; --orca-log keeps Orca's whole debug
# output. Exits 77 (skipped) when Orca, the display or the buses cannot be
# had.
set -euo pipefail
HERE=$(cd "$(dirname "$0")" && pwd)
TARGET=${1:?program or build directory}
shift
PROGRAM=$TARGET
[ -d "$TARGET" ] && PROGRAM=$TARGET/vellmoor-archive
[ -x "$PROGRAM" ] || { echo "FAIL: no program at $PROGRAM" >&2; exit 1; }
PROGRAM=$(cd "$(dirname "$PROGRAM")" && pwd)/$(basename "$PROGRAM")
ARGS=()
while [ $# -gt 0 ]; do
  case $1 in
    --transcript|--orca-log) ARGS+=("$1" "$(cd "$(dirname "$2")" && pwd)/$(basename "$2")"); shift 2 ;;
    *) ARGS+=("$1"); shift ;;
  esac
done

source "$HERE/lib/accessibility_bus.bash"
command -v orca >/dev/null || { echo "SKIP: orca is not installed"; exit 77; }
if missing=$(accessibility_bus_missing); then echo "SKIP: $missing"; exit 77; fi

source "$HERE/../e2e/lib/x11.bash"
start_display

# Orca's settings, caches and logs stay in the test's own directory; speech
# goes nowhere (the debug output records it), so no speech server is started.
export HOME=$E2E_TMP/home
export XDG_CONFIG_HOME=$HOME/.config XDG_DATA_HOME=$HOME/.local/share XDG_CACHE_HOME=$HOME/.cache
export XDG_RUNTIME_DIR=$E2E_TMP/run
mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
export GSETTINGS_BACKEND=memory
export SPEECHD_ADDRESS=unix_socket:$E2E_TMP/no-speech-server SPEECHD_CMD=/bin/false
export LANG=C.UTF-8 LC_ALL=C.UTF-8

code=0
on_accessibility_bus "$E2E_TMP" "$ACCESSIBILITY_PYTHON" "$HERE/orca_speech.py" "$PROGRAM" "$E2E_TMP" "${ARGS[@]}" || code=$?

if [ "$code" -ne 0 ] && [ "$code" -ne 77 ] && [ -s "$E2E_TMP/app.err" ]; then
  echo "--- the program's errors ---"
  cat "$E2E_TMP/app.err"
fi
exit "$code"
