#!/usr/bin/env bash
# Selecting characters on the real pictures: the portrait shows through the
# frame's window exactly as decoded on its own, the clicked button gives way
# to the frame's coloured thumbnail, and selecting another character brings
# the first button back as it was.
BUILD=${1:?build directory}
source "$(dirname "$0")/lib/program.bash"
source "$(dirname "$0")/lib/real_pictures.bash"

frame=$(decode 背景)

# Points inside the portrait window (488,199 497x370) where the frame is clear.
window_points=(520,230 736,230 950,230 600,300 880,300 736,384 600,480 880,480 520,540 950,540)
expect_clear "$frame" "${window_points[@]}"
# Points on the place of BitBtn12 (256,173 65x60) and BitBtn5 (5,392 65x60).
belisse_button=(262,180 288,203 300,220 270,215 315,190 260,228)
salvek_button=(10,398 37,422 55,440 20,445 60,400)

start_program "$BUILD/vellmoor-archive"
start="$BUILD/e2e-selection-start.png"
shoot "$WIN" "$start"

# Belisse: portrait through the window, thumbnail where the button stood.
click_at "$WIN" 288 203
belisse="$BUILD/e2e-selection-belisse.png"
shoot "$WIN" "$belisse"
expect_picture "$belisse" "$(decode Belisse)" 488 199 "Belisse's portrait" "${window_points[@]}"
expect_picture "$belisse" "$frame" 0 0 "the frame's thumbnail of Belisse" "${belisse_button[@]}"
crop "$start" 65 60 256 173 "$E2E_TMP/button-before.png"
crop "$belisse" 65 60 256 173 "$E2E_TMP/button-gone.png"
same_pixels "$E2E_TMP/button-before.png" "$E2E_TMP/button-gone.png" && fail "BitBtn12 still drawn after its click"

# Salvek: his portrait replaces hers, his button gives way, hers is back.
click_at "$WIN" 37 422
salvek="$BUILD/e2e-selection-salvek.png"
shoot "$WIN" "$salvek"
expect_picture "$salvek" "$(decode Salvek)" 488 199 "Salvek's portrait" "${window_points[@]}"
expect_picture "$salvek" "$frame" 0 0 "the frame's thumbnail of Salvek" "${salvek_button[@]}"
crop "$salvek" 65 60 256 173 "$E2E_TMP/button-back.png"
same_pixels "$E2E_TMP/button-before.png" "$E2E_TMP/button-back.png" ||
  fail "BitBtn12 did not come back as it was (see $salvek)"

exit_answer_yes
echo "PASS"
