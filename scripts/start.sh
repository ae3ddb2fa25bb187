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
caption='《Vellmoor 五》    角色档案        By    Orrinvale  （qorvex）'
echo "No display: starting the archive on a virtual display (Xvfb)."
tmp=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$tmp"
}
trap cleanup EXIT

# Xvfb picks a free display number and reports it on fd 3.
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$tmp/display" 2>/dev/null &
pids+=($!)
for _ in $(seq 100); do [ -s "$tmp/display" ] && break; sleep 0.1; done
[ -s "$tmp/display" ] || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(cat "$tmp/display")"
openbox >/dev/null 2>&1 &
pids+=($!)
"$app" &
pids+=($!)

win=""
for _ in $(seq 150); do
  win=$(xdotool search --onlyvisible --name "$caption" 2>/dev/null | head -n 1 || true)
  [ -n "$win" ] && break
  sleep 0.1
done
[ -n "$win" ] || { echo "The archive's window did not appear" >&2; exit 1; }
sleep 0.5  # let the first frame reach the screen
import -window "$win" "$shot"
echo "Screenshot of the archive's window written to $shot"
