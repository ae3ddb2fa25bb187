#!/usr/bin/env bash
# A close request from the window manager (Alt+F4 under openbox) ends the
# program at once, without the exit question, with exit code 0.
BUILD=${1:?build directory}
source "$(dirname "$0")/lib/x11.bash"

start_display
start_app "$BUILD/vellmoor-archive-synthetic"
win=$(await_window '《Vellmoor 五》    角色档案        By    Orrinvale  （qorvex）')
press "$win" alt+F4
await_exit
[ "$APP_CODE" = 0 ] || fail "exit code $APP_CODE"
window_named "退出确认" && fail "the exit question was asked"
echo "PASS"
