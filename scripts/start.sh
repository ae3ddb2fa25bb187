#!/usr/bin/env bash
# Installs the dependencies, builds the archive and starts it. Without a
# display it starts the archive on a virtual display (Xvfb with openbox),
# saves a screenshot of its window to vellmoor-archive.png (or $SCREENSHOT),
# says so, and ends the archive again.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
cmake --preset release
cmake --build --preset release -j "$(nproc)"

app=build/release/vellmoor-archive
if [ -n "${DISPLAY:-}" ]; then
  exec "$app"
fi

shot=${SCREENSHOT:-$PWD/vellmoor-archive.png}
echo "No display: starting the archive on a virtual display (Xvfb)."
# The end-to-end tests' helper: a private Xvfb with openbox, the program on
# it, and everything it started ended on exit.
source tests/e2e/lib/program.bash
start_program "$app"
sleep 0.5  # let the first frame reach the screen
import -window "$WIN" "$shot"
echo "Screenshot of the archive's window written to $shot"
