#!/usr/bin/env bash
# The exit question opens centred over the main window as a transient window
# of it; a click on the main window while it is open runs that control's
# handler at once (the box has no modality) and leaves the box above the
# main window, where the user can still find it.
BUILD=${1:?build directory}
source "$(dirname "$0")/lib/x11.bash"

CAPTION='《Vellmoor 五》    角色档案        By    Orrinvale  （qorvex）'
start_display
start_app "$BUILD/vellmoor-archive-synthetic"
win=$(await_window "$CAPTION")

click_at "$win" 983 40
box=$(await_window "退出确认")

# Transient for the main window.
transient=$(xprop -id "$box" WM_TRANSIENT_FOR | sed -n 's/.*window id # //p')
[ $((transient)) = "$win" ] || fail "WM_TRANSIENT_FOR is '$transient', not the main window $win"

# Centred over it (within the height of a title bar).
centre() { eval "$(xdotool getwindowgeometry --shell "$1")"; echo $((X + WIDTH / 2)) $((Y + HEIGHT / 2)); }
read -r wx wy < <(centre "$win")
read -r bx by < <(centre "$box")
(( ${bx#-} - wx <= 40 && wx - bx <= 40 && by - wy <= 40 && wy - by <= 40 )) ||
  fail "box centred at $bx,$by, main window at $wx,$wy"

# A stacking order in which the box lies above the main window.
box_above() {
  local order
  order=$(xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //; s/,//g')
  local i=0 wi=-1 bi=-1 id
  for id in $order; do
    [ $((id)) = "$win" ] && wi=$i
    [ $((id)) = "$box" ] && bi=$i
    i=$((i + 1))
  done
  [ "$wi" -ge 0 ] && [ "$bi" -gt "$wi" ]
}
box_above || fail "the box is not above the main window at first"

# A click on a character button of the main window: its handler runs (the
# button gives way to the frame's thumbnail, Arvenel's portrait shows), and
# the box stays above.
shot="$BUILD/e2e-box-over-window.png"
click_at "$win" 88 203
sleep 0.5
box_above || fail "the box went below the main window after a click there"
window_named "退出确认" >/dev/null || fail "the box went away"
import -window "$win" "$shot"
portrait=$("$BUILD/synthetic-colour" Arvenel.Picture)
seen=$(pixel "$shot" 800 450)  # in the portrait window, clear of the box
# Within 4 per channel: a JPEG picture does not decode to exactly its flat colour.
for i in 0 2 4; do
  d=$((16#${seen:i:2} - 16#${portrait:i:2}))
  (( d <= 4 && d >= -4 )) || fail "the click did not select Arvenel: $seen, expected $portrait (see $shot)"
done

# The box still answers: No keeps the program running.
press "$box" Escape
await_gone "退出确认"
kill -0 "$APP_PID" || fail "the program ended on No"
press "$win" alt+F4
await_exit
[ "$APP_CODE" = 0 ] || fail "exit code $APP_CODE"
echo "PASS"
