#!/usr/bin/env bash
# A close request from the window manager (Alt+F4 under openbox) ends the
# program at once, without the exit question, with exit code 0.
BUILD=${1:?build directory}
source "$(dirname "$0")/lib/program.bash"

start_program "$BUILD/vellmoor-archive-synthetic"
press "$WIN" alt+F4
await_exit
[ "$APP_CODE" = 0 ] || fail "exit code $APP_CODE"
window_named "退出确认" && fail "the exit question was asked"
echo "PASS"
