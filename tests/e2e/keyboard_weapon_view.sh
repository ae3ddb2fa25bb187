#!/usr/bin/env bash
# The synthetic program worked with the keyboard alone: Enter on the first
# character button selects Arvenel, Shift+Tab reaches the weapon button,
# Enter opens the weapon view, the arrow keys reach a radio button and Space
# checks it (its weapon picture appears), Enter on the return button closes
# the view, and the exit question is answered No, then Yes: exit code 0.
BUILD=${1:?build directory}
source "$(dirname "$0")/lib/program.bash"
[ -x "$BUILD/synthetic-colour" ] || { echo "SKIP: synthetic-colour not built"; exit 77; }

start_program "$BUILD/vellmoor-archive-synthetic"
xdotool windowactivate --sync "$WIN" >/dev/null 2>&1 || true

# Keys go to whatever window is active; nothing here touches the mouse.
keys() { xdotool key --clearmodifiers --delay 60 "$@"; }

shot="$E2E_TMP/keyboard.png"  # private to this run; kept in $BUILD on failure
# colour_at X Y: the window's pixel now, as rrggbb.
colour_at() { import -window "$WIN" "$shot" && pixel "$shot" "$1" "$2"; }
# near A B: two rrggbb colours within 4 per channel (JPEG pictures do not
# decode to exactly their flat colour).
near() {
  local i a b
  for i in 0 2 4; do
    a=$((16#${1:i:2})); b=$((16#${2:i:2}))
    (( a - b <= 4 && b - a <= 4 )) || return 1
  done
}
# expect_colour X Y RRGGBB WHAT [not]: waits up to 10 s for the pixel to turn
# near that colour (or, with "not", away from it).
expect_colour() {
  local x=$1 y=$2 want=$3 what=$4 negate=${5:-} now deadline=$((SECONDS + 10))
  while :; do
    now=$(colour_at "$x" "$y")
    if [ -z "$negate" ]; then near "$now" "$want" && return 0
    else near "$now" "$want" || return 0; fi
    if [ "$SECONDS" -ge "$deadline" ]; then
      cp "$shot" "$BUILD/e2e-keyboard-failed.png" 2>/dev/null || true
      fail "$what: pixel $x,$y is $now, expected ${negate:+not }$want (see $BUILD/e2e-keyboard-failed.png)"
    fi
    sleep 0.2
  done
}

read -r arvenel weapon hint portraitHint < <("$BUILD/synthetic-colour" Arvenel.Picture Arvenel4.Picture \
  Image34.Picture Image29.Picture | paste -sd' ')

# Before the first key: the window painted and active (the focus is then on
# the first character button).
expect_colour 600 350 "$portraitHint" "the start scene"
wait_for 10 sh -c "[ \"\$(xdotool getactivewindow)\" = $WIN ]" || fail "the window never became active"
sleep 0.5

# The focus starts on BitBtn1: Enter selects Arvenel.
keys Return
expect_colour 600 350 "$arvenel" "Arvenel's portrait in the portrait window"

# BitBtn1 hid itself; from no focus Shift+Tab goes to the last stop (the
# about button), once more to the weapon button.
keys shift+Tab shift+Tab Return
# Weapon view: no radio checked, so they are no tab stops. Back from nothing:
# about, exit, return button; then the arrows walk into the radio buttons.
keys shift+Tab shift+Tab shift+Tab Right
expect_colour 200 460 "$hint" "the weapon view's hint"
expect_colour 20 340 "$weapon" "no weapon picture before a slot is chosen" not
keys space
expect_colour 20 340 "$weapon" "Arvenel's slot-4 weapon picture"
expect_colour 200 460 "$weapon" "the weapon picture in place of the hint"

# Right three times to RadioButton4, once more to the return button; Enter.
keys Right Right Right Right Return
expect_colour 20 340 "$weapon" "the weapon view closed" not

# From no focus: about, weapon, exit button; Enter asks the exit question.
keys shift+Tab shift+Tab shift+Tab Return
box=$(await_window "退出确认")
xdotool windowactivate --sync "$box" >/dev/null 2>&1 || true
keys Tab Return  # from Yes (the default) to No
await_gone "退出确认"
kill -0 "$APP_PID" || fail "the program ended on No"

# The exit button kept the focus: Enter asks again, Return takes Yes.
xdotool windowactivate --sync "$WIN" >/dev/null 2>&1 || true
keys Return
box=$(await_window "退出确认")
xdotool windowactivate --sync "$box" >/dev/null 2>&1 || true
keys Return
await_exit
[ "$APP_CODE" = 0 ] || fail "exit code $APP_CODE"
echo "PASS"
