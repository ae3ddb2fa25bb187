#!/usr/bin/env bash
# A soak of the real program on a virtual X server: after a scripted tour
# that decodes every picture and opens every kind of box, ACTIONS random
# actions (clicks anywhere in the client area or on a control, keys, answers
# to the open boxes), with the program's resident memory sampled every 500
# actions. Passes when the program never dies, still answers at the end,
# shows exactly the screen of a known state after a reset, and its memory
# after the warm-up (the tour and the first 500 actions) grew by less than
# 1 MiB. Every sample is taken in the same state (after a reset, with no box
# open), so that what is open at that moment does not count as growth.
#
#   soak.sh EXECUTABLE [ACTIONS] [SEED]
#
# Writes soak-rss.txt (one line per sample: resident memory, and how much
# of it is anonymous: heap and buffers, not mapped files), the action log
# and the final screenshots into $SOAK_OUT (default: the current
# directory). SOAK_LIMIT_KIB sets the allowed growth (0: report only, for
# sanitizer builds, whose quarantine keeps freed memory on purpose).
EXE=${1:?program to run}
ACTIONS=${2:-1000}
SEED=${3:-$((10#$(date +%N) % 32768))}
OUT=${SOAK_OUT:-$PWD}
E2E_WAIT_SECONDS=${E2E_WAIT_SECONDS:-30}
source "$(dirname "$0")/../e2e/lib/program.bash"
BUILD=$(dirname "$EXE")
source "$(dirname "$0")/../e2e/lib/real_pictures.bash"

RANDOM=$SEED
SAMPLE_EVERY=500
WARM_UP=500
LIMIT_KIB=${SOAK_LIMIT_KIB:-1024}

# Client points of the controls a click can act on: the 22 character
# buttons, poem, weapon and profile buttons, the return button and the four
# radio buttons of the detail panel, exit and about.
CHARACTER_POINTS=(88,203 191,203 288,203 388,203
  37,329 125,329 221,329 309,329 401,329
  37,422 125,422 221,422 309,422 401,422
  37,514 125,514 221,514 309,514 401,514
  125,605 221,605 311,605)
POEM=(736 616) WEAPONS=(574 616) PROFILE=(932 614) RETURN=(390 61)
RADIO_POINTS=(103,278 186,212 60,144 86,59)
CONTROL_POINTS=("${CHARACTER_POINTS[@]}" 736,616 574,616 932,614 390,61 "${RADIO_POINTS[@]}" 983,40 983,116)
KEYS=(Tab shift+Tab Left Right Up Down Return space)

log="$OUT/soak-actions.log"
: >"$log"
died() {
  local code=0
  kill -0 "$APP_PID" 2>/dev/null && return 1
  wait "$APP_PID" || code=$?
  tail -n 20 "$log" >&2
  fail "the program died during action $1 (exit code $code; seed $SEED)"
}

rss_kib() { awk '/^VmRSS:/ { print $2 }' "/proc/$APP_PID/status"; }
anon_kib() { awk '/^RssAnon:/ { print $2 }' "/proc/$APP_PID/status"; }

# sample ACTIONS: resets to the known state, lets the program go idle and
# appends one line to the memory file.
sample() {
  reset
  sleep 0.5
  printf '%s\t%s\t%s\n' "$1" "$(rss_kib)" "$(anon_kib)" | tee -a "$rss_file"
}

# One xdotool for all actions on the main window, fed line by line: starting
# a process per action would cost more than the action. Each action ends
# with a query whose answer says the actions before it were sent.
start_driver() {
  coproc DRIVER { xdotool - 2>&1; }
  E2E_PIDS+=("$DRIVER_PID")
}
drive() {
  local answer=""
  printf '%s\ngetmouselocation\n' "$*" >&"${DRIVER[1]}" 2>/dev/null || answer="(gone)"
  # Warnings (a window property not yet set) may come before the answer.
  while [ -z "$answer" ] || [[ "$answer" != x:* && "$answer" != "(gone)" ]]; do
    [ -z "$answer" ] || echo "driver: $answer" >>"$log"
    IFS= read -r -t 30 answer <&"${DRIVER[0]}" || { answer="(gone)"; break; }
  done
  if [ "$answer" = "(gone)" ]; then
    died "$ACTION" || fail "the driver ended on '$*' during action $ACTION (seed $SEED)"
  fi
}

# The program's boxes: every managed window on this private display other
# than the main window (one property read, far cheaper than a search).
boxes() {
  local id
  for id in $(xprop -root -notype _NET_CLIENT_LIST 2>/dev/null | grep -o '0x[0-9a-f]*'); do
    ((id == WIN)) || echo $((id))
  done
}

declare -A BOX_NAMES
box_name() {
  [ -n "${BOX_NAMES[$1]:-}" ] || BOX_NAMES[$1]=$(xdotool getwindowname "$1" 2>/dev/null || echo '?')
  echo "${BOX_NAMES[$1]}"
}

# answer BOX [KEY]: closes one box. The exit question is always answered No
# (Escape); any other box with KEY (Return, Escape or space). A key that
# reached the box before it took the keyboard is followed by Escape.
answer() {
  local box=$1 key=${2:-Return} attempt tries
  [ "$(box_name "$box")" = "$EXIT_QUESTION" ] && key=Escape
  for attempt in 1 2 3; do
    echo "answer $(box_name "$box") $key" >>"$log"
    xdotool windowactivate --sync "$box" key --clearmodifiers "$key" >/dev/null 2>&1 || true
    for ((tries = 0; tries < 20; tries++)); do
      boxes | grep -qx "$box" || { unset "BOX_NAMES[$box]"; return 0; }
      sleep 0.1
    done
    key=Escape
  done
  fail "box $box ($(box_name "$box")) did not close (seed $SEED)"
}

# settle_boxes MAX: answers any exit question at once (so that no later key
# or click can say Yes to it) and closes boxes until at most MAX are open.
settle_boxes() {
  local max=$1 box open
  mapfile -t open < <(boxes)
  for box in "${open[@]}"; do
    if [ "$(box_name "$box")" = "$EXIT_QUESTION" ] || [ "${#open[@]}" -gt "$max" ]; then
      answer "$box" "$(pick Return Escape space)"
      open=("${open[@]:1}")
    fi
  done
}

# await_question TENTHS: after an action that may ask the exit question,
# waits up to TENTHS tenths of a second for it and answers No, so that it is
# never left for a later action.
await_question() {
  local tries box
  for ((tries = 0; tries < $1; tries++)); do
    for box in $(boxes); do
      if [ "$(box_name "$box")" = "$EXIT_QUESTION" ]; then settle_boxes 99; return 0; fi
    done
    sleep 0.1
  done
}

pick() { local choices=("$@"); echo "${choices[RANDOM % ${#choices[@]}]}"; }

click() {
  echo "click $1 $2" >>"$log"
  drive mousemove --window "$WIN" "$1" "$2" click 1
  # Only the exit button asks the question; it covers 951,8 to 1015,72.
  if (( $1 >= 951 && $1 < 1016 && $2 >= 8 && $2 < 73 )); then await_question 20; fi
}

key() {
  echo "key $1" >>"$log"
  drive windowactivate --sync "$WIN" key --clearmodifiers "$1"
  case $1 in Return | space) await_question 3 ;; esac
}

random_action() {
  local roll=$((RANDOM % 100)) point
  if ((roll < 35)); then
    click $((RANDOM % 1024)) $((RANDOM % 647))
  elif ((roll < 65)); then
    point=$(pick "${CONTROL_POINTS[@]}")
    click "${point%,*}" "${point#*,}"
  elif ((roll < 92)); then
    key "$(pick "${KEYS[@]}")"
  else
    echo "answer boxes" >>"$log"
    settle_boxes $((RANDOM % 2))
  fi
  # Boxes may pile up (they are ownerless), but not without end.
  settle_boxes 3
}

# settle_all: closes boxes until none has been open for half a second. A
# handler that resumes after its box may show the next box (a profile card
# after a notice), so one pass is not enough.
settle_all() {
  local rounds
  for ((rounds = 0; rounds < 20; rounds++)); do
    settle_boxes 0
    sleep 0.5
    [ -n "$(boxes)" ] || return 0
  done
  fail "boxes keep opening (seed $SEED)"
}

# reset: a known state from any state: no box and no handler waiting, the
# detail panel closed (its return button; that point is bare frame when the
# panel is closed), Belisse selected, no control focused.
reset() {
  settle_all
  click "${RETURN[@]}"
  click 288 203
  settle_all
}

# The tour: every character, every protagonist's poem and four weapons,
# profile cards and notices, the about box, the exit question answered No.
tour() {
  local point radio protagonist
  for point in "${CHARACTER_POINTS[@]}"; do
    click "${point%,*}" "${point#*,}"
    click "${PROFILE[@]}"
    settle_boxes 0
  done
  click "${POEM[@]}"; settle_boxes 0   # a supporting character: the notice
  click "${WEAPONS[@]}"; settle_boxes 0
  for protagonist in "${CHARACTER_POINTS[@]:0:4}"; do
    click "${protagonist%,*}" "${protagonist#*,}"
    click "${POEM[@]}"
    click "${RETURN[@]}"
    click "${WEAPONS[@]}"
    for radio in "${RADIO_POINTS[@]}"; do click "${radio%,*}" "${radio#*,}"; done
    click "${RETURN[@]}"
  done
  click "${ABOUT_BUTTON[@]}"
  wait_for 10 window_named "$ABOUT_CAPTION" || fail "no about box"
  settle_boxes 0
  click "${EXIT_BUTTON[@]}"
  settle_boxes 0
}

echo "soak: $ACTIONS actions, seed $SEED"
start_program "$EXE"
start_driver
ACTION=tour
tour
died tour || true
reset
reference="$OUT/soak-reference.png"
shoot "$WIN" "$reference"

rss_file="$OUT/soak-rss.txt"
printf '%s\t%s\t%s\n' actions rss_kib anon_kib >"$rss_file"
sample 0
started=$SECONDS
for ((i = 1; i <= ACTIONS; i++)); do
  ACTION=$i
  random_action
  died "$i" || true
  if ((i % SAMPLE_EVERY == 0)); then
    sample "$i"
    died "$i" || true
  fi
done
echo "$ACTIONS actions in $((SECONDS - started)) s"

# Still answering, and showing what the state says: after the reset, the
# screen of the reference and no box left.
ACTION=reset
reset
final="$OUT/soak-final.png"
shoot "$WIN" "$final"
[ -z "$(boxes)" ] || fail "boxes still open after the reset"
same_pixels "$reference" "$final" || fail "the screen after the reset differs from the reference (see $final)"

baseline=$(awk -v w="$WARM_UP" '$1 == w { print $2 }' "$rss_file")
last=$(tail -n 1 "$rss_file" | cut -f2)
peak=$(awk -v w="$WARM_UP" 'NR > 1 && $1 >= w && $2 > m { m = $2 } END { print m }' "$rss_file")
anon_baseline=$(awk -v w="$WARM_UP" '$1 == w { print $3 }' "$rss_file")
anon_last=$(tail -n 1 "$rss_file" | cut -f3)
if [ -n "$baseline" ] && [ "$ACTIONS" -gt "$WARM_UP" ]; then
  echo "resident memory after warm-up: $baseline KiB, at the end $last KiB (growth $((last - baseline)) KiB), peak $peak KiB"
  echo "anonymous part after warm-up: $anon_baseline KiB, at the end $anon_last KiB (growth $((anon_last - anon_baseline)) KiB)"
  ((LIMIT_KIB == 0 || last - baseline < LIMIT_KIB)) || fail "memory grew by $((last - baseline)) KiB after the warm-up"
fi

exit_answer_yes
echo "PASS"
