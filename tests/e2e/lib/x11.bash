# Shared by the end-to-end scripts on X11: a private virtual display with
# openbox and small window helpers. Source it; it brings in lib/session.bash
# (scratch directory, waits, clean-up on exit) and sets DISPLAY.

set -euo pipefail

for tool in Xvfb openbox xdotool xprop xwininfo import; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "SKIP: $tool is not installed"
    exit 77
  fi
done

source "$(dirname "${BASH_SOURCE[0]}")/session.bash"

# start_display [WIDTHxHEIGHT]: the virtual display, 1280x800 unless given
# (a window at a display scale above 1 needs a larger one).
start_display() {
  # -displayfd: Xvfb picks a free display number and reports it.
  Xvfb -displayfd 3 -screen 0 "${1:-1280x800}x24" -nolisten tcp 3>"$E2E_TMP/display" 2>"$E2E_TMP/xvfb.log" &
  E2E_PIDS+=($!)
  wait_for 10 test -s "$E2E_TMP/display" || { echo "SKIP: Xvfb did not start"; exit 77; }
  export DISPLAY=":$(cat "$E2E_TMP/display")"
  # On a loaded machine openbox has been seen not to announce itself in
  # time: it gets a second start before the test gives up, and the failure
  # says what openbox printed.
  local attempt
  for attempt in 1 2; do
    openbox >"$E2E_TMP/openbox.log" 2>&1 &
    E2E_PIDS+=($!)
    wait_for 10 sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"' && return 0
    kill "$!" 2>/dev/null || true
  done
  fail "openbox did not start:"$'\n'"$(cat "$E2E_TMP/openbox.log")"
}

# start_app COMMAND...: starts it in the background; APP_PID is its process.
start_app() {
  "$@" >"$E2E_TMP/app.out" 2>"$E2E_TMP/app.err" &
  APP_PID=$!
  E2E_PIDS+=("$APP_PID")
}

# window_named NAME: the id of the visible window whose name is exactly NAME.
window_named() {
  local id
  for id in $(xdotool search --onlyvisible --name "$1" 2>/dev/null); do
    if [ "$(xdotool getwindowname "$id")" = "$1" ]; then echo "$id"; return 0; fi
  done
  return 1
}

# How long the await_ helpers wait; slow runs (under strace, on a busy
# machine) raise it.
E2E_WAIT_SECONDS=${E2E_WAIT_SECONDS:-15}

# await_window NAME: waits for it; prints its id.
await_window() {
  wait_for "$E2E_WAIT_SECONDS" window_named "$1" || fail "no window named '$1' appeared"
  window_named "$1"
}

await_gone() {
  wait_for "$E2E_WAIT_SECONDS" sh -c "! xdotool search --onlyvisible --name '$1' >/dev/null 2>&1" ||
    fail "window '$1' did not go away"
}

# await_exit: waits for the program to end; sets APP_CODE.
await_exit() {
  wait_for "$E2E_WAIT_SECONDS" sh -c "! kill -0 $APP_PID" || fail "the program did not end"
  APP_CODE=0
  wait "$APP_PID" || APP_CODE=$?
}

# click_at WINDOW X Y: a left click at client coordinates.
click_at() {
  xdotool mousemove --window "$1" "$2" "$3" click 1
}

# press WINDOW KEY: activates the window and types the key into it.
press() {
  xdotool windowactivate --sync "$1" >/dev/null 2>&1 || true
  xdotool key --clearmodifiers "$2"
}

# pixel IMAGE X Y: the pixel as rrggbb.
pixel() {
  convert "$1" -format "%[hex:u.p{$2,$3}]" info: | tr 'A-F' 'a-f' | cut -c1-6
}
