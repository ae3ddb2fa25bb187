#!/usr/bin/env bash
# The detail panel on the real pictures, for Arvenel: the poem view with the
# button underlays in place of the hidden poem and weapon buttons and the
# return button over its underlay; back to exactly the screen before; the
# weapon view with backdrop, labels and hint; two weapon slots chosen one
# after the other; back again to exactly the screen before.
BUILD=${1:?build directory}
source "$(dirname "$0")/lib/program.bash"
source "$(dirname "$0")/lib/real_pictures.bash"

start_program "$BUILD/vellmoor-archive"

click_at "$WIN" 88 203  # BitBtn1, Arvenel
selected="$BUILD/e2e-panel-selected.png"
shoot "$WIN" "$selected"

# Poem view. The panel lies at 0,0, so panel and window coordinates agree.
click_at "$WIN" 736 616  # BitBtn24
poem="$BUILD/e2e-panel-poem.png"
shoot "$WIN" "$poem"
expect_picture "$poem" "$(decode Arvenel主题诗)" 7 12 "Arvenel's theme poem" \
  100,150 200,300 300,450 150,550 250,600 60,400 330,200 120,250
expect_picture "$poem" "$(decode Image1)" 664 599 "the poem button's underlay" 690,610 736,616 790,625 680,627
expect_picture "$poem" "$(decode Image2)" 504 599 "the weapon button's underlay" \
  530,612 574,616 620,620 515,605 600,628
image3=$(decode Image3)
expect_picture "$poem" "$image3" 369 41 "the return button's underlay" 374,63 409,63 391,82 391,45 372,60 410,70
button_face=(382,53 390,61 398,69 382,69 398,53)
[ "$(probe "$poem" 0 0 "${button_face[@]}" | cut -d' ' -f2)" != \
  "$(probe "$image3" 369 41 "${button_face[@]}" | cut -d' ' -f2)" ] ||
  fail "the return button is not drawn over its underlay (see $poem)"

click_at "$WIN" 390 61  # BitBtn26
back="$BUILD/e2e-panel-back-from-poem.png"
shoot "$WIN" "$back"
same_pixels "$selected" "$back" || fail "closing the poem view did not restore the screen (see $back)"

# Weapon view: backdrop, Arvenel's labels, the hint.
click_at "$WIN" 574 616  # BitBtn27
weapons="$BUILD/e2e-panel-weapons.png"
shoot "$WIN" "$weapons"
expect_picture "$weapons" "$(decode Image34)" 50 408 "the weapon hint" 100,440 230,460 350,480 150,500 200,430 300,450
expect_picture "$weapons" "$(decode Image4)" 111 32 "slot 1's label" 150,50 210,60 260,70 180,45 300,75
expect_picture "$weapons" "$(decode Image7)" 111 248 "slot 4's label" 150,270 210,275 260,280 180,265 300,290
expect_picture "$weapons" "$(decode Image15)" 6 10 "the weapon backdrop" 20,20 440,300 20,300 440,20 30,160
crop "$weapons" 20 17 76 51 "$E2E_TMP/radio4-unchecked.png"

# Slot 1 (RadioButton4, top), then slot 3 (RadioButton2).
picture_points=(50,360 150,450 250,500 350,600 420,620 100,630 60,520 400,400)
click_at "$WIN" 86 59
slot1="$BUILD/e2e-panel-slot1.png"
shoot "$WIN" "$slot1"
expect_picture "$slot1" "$(decode Arvenel1)" 8 328 "slot 1's weapon picture" "${picture_points[@]}"
crop "$slot1" 20 17 76 51 "$E2E_TMP/radio4-checked.png"
same_pixels "$E2E_TMP/radio4-unchecked.png" "$E2E_TMP/radio4-checked.png" && fail "RadioButton4 not drawn checked"

click_at "$WIN" 186 212
slot3="$BUILD/e2e-panel-slot3.png"
shoot "$WIN" "$slot3"
expect_picture "$slot3" "$(decode Arvenel3)" 8 328 "slot 3's weapon picture" "${picture_points[@]}"
crop "$slot3" 20 17 76 51 "$E2E_TMP/radio4-after.png"
same_pixels "$E2E_TMP/radio4-unchecked.png" "$E2E_TMP/radio4-after.png" || fail "RadioButton4 still checked"

click_at "$WIN" 390 61  # BitBtn26
back="$BUILD/e2e-panel-back-from-weapons.png"
shoot "$WIN" "$back"
same_pixels "$selected" "$back" || fail "closing the weapon view did not restore the screen (see $back)"

exit_answer_yes
echo "PASS"
