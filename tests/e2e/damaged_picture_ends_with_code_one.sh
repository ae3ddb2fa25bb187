#!/usr/bin/env bash
# A picture that cannot be read while the window is made: an error box titled
# with the application title, then exit code 1, and no main window.
BUILD=${1:?build directory}
source "$(dirname "$0")/lib/program.bash"

start_display
start_app "$BUILD/vellmoor-archive-damaged"
box=$(await_window "vellmoor-archive-damaged")
window_named "$CAPTION" && fail "the main window appeared"
import -window "$box" "$BUILD/e2e-damaged-error-box.png"
press "$box" Return
await_exit
[ "$APP_CODE" = 1 ] || fail "exit code $APP_CODE"
echo "PASS"
