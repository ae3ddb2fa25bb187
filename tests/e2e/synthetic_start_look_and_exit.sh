#!/usr/bin/env bash
# The program on synthetic pictures under openbox: the window system's view of
# the window (caption, client size, no caption-bar buttons in its hints), the
# start scene at decisive pixels, the about box, and the exit question
# answered No, then Yes, ending with exit code 0.
BUILD=${1:?build directory}
source "$(dirname "$0")/lib/program.bash"

start_program "$BUILD/vellmoor-archive-synthetic"

# Client size and caption, as the window system reports them.
geometry=$(xwininfo -id "$WIN")
grep -q 'Width: 1024$' <<<"$geometry" || fail "client width: $geometry"
grep -q 'Height: 647$' <<<"$geometry" || fail "client height: $geometry"
name=$(xprop -id "$WIN" _NET_WM_NAME)
[ "$name" = "_NET_WM_NAME(UTF8_STRING) = \"$CAPTION\"" ] || fail "caption: $name"

# Motif hints: move and resize functions only (no close, minimise or
# maximise), and where decorations are given, a title without a menu,
# minimise or maximise decoration. Qt publishes "title bar, no buttons" as
# functions-only hints; KWin and Mutter honour them, openbox by its own policy
# keeps drawing its buttons, so the hints are what is checked here.
read -r flags functions decorations _ < <(xprop -id "$WIN" _MOTIF_WM_HINTS | sed 's/.*= //; s/,//g')
(( flags & 1 )) || fail "motif hints set no functions: $flags"
(( functions & 1 )) && fail "functions include ALL: $functions"
(( functions & (8 | 16 | 32) )) && fail "minimise, maximise or close function: $functions"
(( functions & 4 )) || fail "the window cannot be moved: $functions"
(( functions & 2 )) || fail "the window cannot be resized: $functions"
if (( flags & 2 )); then
  (( decorations & 1 )) && fail "decorations include ALL: $decorations"
  (( decorations & (16 | 32 | 64) )) && fail "menu, minimise or maximise decoration: $decorations"
fi

# The start scene at decisive pixels.
shot="$BUILD/e2e-synthetic-start.png"
wait_for 10 import -window "$WIN" "$shot" || fail "no screenshot"
sleep 0.3 && import -window "$WIN" "$shot"
while read -r x y expected what; do
  actual=$(pixel "$shot" "$x" "$y")
  [ "$actual" = "$expected" ] || fail "$what at $x,$y: $actual, expected $expected (see $shot)"
done < <("$BUILD/synthetic-expected")

# The about box, found by its caption, closed with its default button.
about_round_trip

# Exit: No (Escape) keeps the program running; Yes (the default) ends it.
exit_answer_no
exit_answer_yes
echo "PASS"
