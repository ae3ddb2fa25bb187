#!/usr/bin/env bash
# Installs the dependencies, builds the archive and starts it. Without a
# display it starts a virtual one, saves a screenshot of the window to
# vellmoor-archive.png and says so.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
cmake --preset release
cmake --build --preset release -j "$(nproc)"

app=build/release/vellmoor-archive
if [ ! -x "$app" ]; then
  echo "The archive's window is not built yet; the picture engine and its tools are in build/release."
  exit 0
fi

if [ -n "${DISPLAY:-}" ]; then
  exec "$app"
fi

shot=${SCREENSHOT:-$PWD/vellmoor-archive.png}
echo "No display: starting the archive on a virtual display (Xvfb)."
Xvfb :57 -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $app_pid $wm $xvfb 2>/dev/null || true' EXIT
export DISPLAY=:57
sleep 1
openbox >/dev/null 2>&1 &
wm=$!
sleep 1
"$app" &
app_pid=$!
for _ in $(seq 1 50); do
  win=$(xdotool search --name '角色档案' 2>/dev/null | head -n 1 || true)
  [ -n "$win" ] && break
  sleep 0.2
done
sleep 1
import -window root "$shot"
echo "Screenshot of the archive's window written to $shot"
