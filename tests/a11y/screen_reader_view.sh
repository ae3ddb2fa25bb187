#!/usr/bin/env bash
# The archive as a screen reader reads it: the real program on a private
# virtual display, in a private D-Bus session with its own AT-SPI bus, read
# and driven through AT-SPI by screen_reader_view.py. Exits 77 (skipped)
# when the display, the buses or the reader cannot be had.
BUILD=${1:?build directory}
HERE=$(cd "$(dirname "$0")" && pwd)
source "$HERE/../e2e/lib/x11.bash"
source "$HERE/lib/accessibility_bus.bash"

if missing=$(accessibility_bus_missing); then echo "SKIP: $missing"; exit 77; fi

start_display
# The reader starts the program itself, so it knows the process it reads.
on_accessibility_bus "$E2E_TMP" "$ACCESSIBILITY_PYTHON" "$HERE/screen_reader_view.py" "$BUILD/vellmoor-archive-synthetic"
