# The archive's own steps, shared by the end-to-end scripts, the soak and
# scripts/start.sh: its caption and box captions, starting it on a private
# virtual display, the about box and the exit question. Source it; it brings
# in lib/x11.bash (display, waits, clean-up on exit).

source "$(dirname "${BASH_SOURCE[0]}")/x11.bash"

CAPTION='《Vellmoor 五》    角色档案        By    Orrinvale  （qorvex）'
EXIT_QUESTION='退出确认'
ABOUT_CAPTION='作者记'

# Client points of the two shell buttons.
EXIT_BUTTON=(983 40)
ABOUT_BUTTON=(983 116)

# start_program EXECUTABLE: a private display with openbox, the program on
# it, and its main window up; sets DISPLAY, APP_PID and WIN.
start_program() {
  start_display
  start_app "$1"
  WIN=$(await_window "$CAPTION")
}

# about_round_trip: the about button opens the about box; its default button
# closes it again.
about_round_trip() {
  click_at "$WIN" "${ABOUT_BUTTON[@]}"
  press "$(await_window "$ABOUT_CAPTION")" Return
  await_gone "$ABOUT_CAPTION"
}

# exit_answer_no: the exit question answered No (Escape); the program goes on.
exit_answer_no() {
  click_at "$WIN" "${EXIT_BUTTON[@]}"
  press "$(await_window "$EXIT_QUESTION")" Escape
  await_gone "$EXIT_QUESTION"
  kill -0 "$APP_PID" || fail "the program ended on No"
}

# exit_answer_yes: the exit question answered Yes (its default button); the
# program ends with exit code 0.
exit_answer_yes() {
  click_at "$WIN" "${EXIT_BUTTON[@]}"
  press "$(await_window "$EXIT_QUESTION")" Return
  await_exit
  [ "$APP_CODE" = 0 ] || fail "exit code $APP_CODE"
}
