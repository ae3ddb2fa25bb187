#!/usr/bin/env bash
# The archive as a screen reader reads it: the real program on a private
# virtual display, in a private D-Bus session with its own AT-SPI bus, read
# and driven through AT-SPI by screen_reader_view.py. Exits 77 (skipped)
# when the display, the buses or the reader cannot be had.
BUILD=${1:?build directory}
HERE=$(cd "$(dirname "$0")" && pwd)
source "$HERE/../e2e/lib/x11.bash"

BUS_LAUNCHER=/usr/libexec/at-spi-bus-launcher
PYTHON=/usr/bin/python3  # the system's, which has the AT-SPI bindings
command -v dbus-run-session >/dev/null || { echo "SKIP: dbus-run-session is not installed"; exit 77; }
[ -x "$BUS_LAUNCHER" ] || { echo "SKIP: at-spi2-core is not installed"; exit 77; }
"$PYTHON" -c 'import pyatspi' 2>/dev/null || { echo "SKIP: python3-pyatspi is not installed"; exit 77; }

start_display
# Inside the session: the AT-SPI bus first, then the reader, which starts the
# program itself (so it knows the process it reads).
dbus-run-session -- bash -c '
  "$1" --launch-immediately >"$4/at-spi.log" 2>&1 &
  launcher=$!
  "$2" "$3" "$5"
  code=$?
  kill "$launcher" 2>/dev/null
  exit $code
' _ "$BUS_LAUNCHER" "$PYTHON" "$HERE/screen_reader_view.py" "$E2E_TMP" "$BUILD/vellmoor-archive-synthetic"
