#!/usr/bin/env bash
# Enter held down on the exit button: the key's auto-repeat clicks nothing
# more, and does not reach the exit question it opened, whose default button
# is Yes. The program keeps running with one question open, which a fresh
# press then answers.
BUILD=${1:?build directory}
source "$(dirname "$0")/lib/x11.bash"

CAPTION='《Vellmoor 五》    角色档案        By    Orrinvale  （qorvex）'
start_display
xset r on
xset r rate 200 30  # repeat after 0.2 s, 30 times a second
start_app "$BUILD/vellmoor-archive-synthetic"
win=$(await_window "$CAPTION")

# From BitBtn1, three steps back in tab order: BitBtn28, BitBtn27, BitBtn23.
xdotool windowactivate --sync "$win"
sleep 0.3
for _ in 1 2 3; do xdotool key --clearmodifiers shift+Tab; done
sleep 0.2
xdotool keydown Return
sleep 1.5  # some forty repeats
xdotool keyup Return
sleep 0.5

kill -0 "$APP_PID" || fail "the program ended: the held key answered the question"
boxes=$(xdotool search --onlyvisible --name '^退出确认$' | wc -l)
[ "$boxes" = 1 ] || fail "$boxes exit questions open, expected one"

# A fresh press answers it: Yes, the default, ends the program.
box=$(await_window "退出确认")
press "$box" Return
await_exit
[ "$APP_CODE" = 0 ] || fail "exit code $APP_CODE"
echo "PASS"
