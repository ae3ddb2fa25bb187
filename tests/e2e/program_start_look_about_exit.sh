#!/usr/bin/env bash
# The shipped program under openbox: caption and client size from the window
# system, its start scene against the same scene composed by the picture
# rules alone (at every grid point no button covers, plus the white bottom
# rows), the about box found by its caption, and the exit question answered
# No, then Yes, ending with exit code 0.
BUILD=${1:?build directory}
source "$(dirname "$0")/lib/program.bash"

start_program "$BUILD/vellmoor-archive"
geometry=$(xwininfo -id "$WIN")
grep -q 'Width: 1024$' <<<"$geometry" || fail "client width: $geometry"
grep -q 'Height: 647$' <<<"$geometry" || fail "client height: $geometry"
[ "$(xprop -id "$WIN" _NET_WM_NAME)" = "_NET_WM_NAME(UTF8_STRING) = \"$CAPTION\"" ] || fail "caption"

# The application icon MAINICON is the window's icon: one 256 x 256 image.
icon=$(xprop -id "$WIN" -notype 32c _NET_WM_ICON)
icon=${icon:0:60}
[[ "$icon" == "_NET_WM_ICON = 256, 256,"* ]] || fail "window icon: $icon"

shot="$BUILD/e2e-program-start.png"
sleep 0.3
import -window "$WIN" "$shot"
"$BUILD/composed-start-scene" >"$E2E_TMP/expected"
{ cat "$E2E_TMP/expected"; echo "700 643 ffffff white-bottom-row"; echo "30 646 ffffff white-last-row"; } |
  awk '{print $1, $2, $3, $4}' >"$E2E_TMP/points"
# One convert call for every point: "x y rrggbb" per line.
convert "$shot" -format "$(awk '{printf "%s %s %%[hex:u.p{%s,%s}]\\n", $1, $2, $1, $2}' "$E2E_TMP/points")" info: |
  tr 'A-F' 'a-f' >"$E2E_TMP/actual"
mismatches=$(paste -d' ' "$E2E_TMP/points" "$E2E_TMP/actual" | awk '{if (substr($7,1,6) != $3) print $1","$2": "substr($7,1,6)" expected "$3" ("$4")"}')
[ -z "$mismatches" ] || fail "start scene differs (see $shot):"$'\n'"$(head -20 <<<"$mismatches")"
echo "$(wc -l <"$E2E_TMP/points") points match"

about_round_trip
exit_answer_no
exit_answer_yes
echo "PASS"
