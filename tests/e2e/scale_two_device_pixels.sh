#!/usr/bin/env bash
# The shipped program at display scale 2 on X11: its window twice its size;
# the frame's lettering, the hint in the portrait window and a character
# button drawn at the screen's own pixels, not as 1x pixels doubled; every
# point no button covers equal to the start scene composed from the
# double-size payloads, the lettering and the hint in full; Belisse's
# button clicked at device coordinates brings her portrait, one to one from
# her double-size picture. Scale 2 set through Xft.dpi 192, as desktops set
# it, gives the same pixels as QT_SCALE_FACTOR=2.
BUILD=${1:?build directory}
source "$(dirname "$0")/lib/program.bash"
source "$(dirname "$0")/lib/real_pictures.bash"
source "$(dirname "$0")/lib/device_pixels.bash"

# Arvenel's button: W H X Y in logical pixels.
BUTTON=(65 60 56 173)

start_display "$SCALED_SCREEN"
start_scaled 2
expect_window_size 2
start="$BUILD/e2e-scale2-start.png"
shoot "$WIN" "$start"

expect_device_detail "$start" "the frame's lettering" "${LETTERING[@]}"
expect_device_detail "$start" "the hint in the portrait window" "${HINT[@]}"
expect_device_detail "$start" "Arvenel's button" "${BUTTON[@]}"

expect_composed_start "$start" "${LETTERING[*]}" "${HINT[*]}"

# Belisse's button, clicked at device coordinates.
click_at "$WIN" $((288 * 2)) $((203 * 2))
belisse="$BUILD/e2e-scale2-belisse.png"
shoot "$WIN" "$belisse"
device_crop "$start" 2 "${PORTRAIT_INSIDE[@]}" "$E2E_TMP/before.ppm"
device_crop "$belisse" 2 "${PORTRAIT_INSIDE[@]}" "$E2E_TMP/after.ppm"
same_pixels "$E2E_TMP/before.ppm" "$E2E_TMP/after.ppm" && fail "the portrait window did not change on the click"
expect_device_detail "$belisse" "Belisse's portrait" "${PORTRAIT_INSIDE[@]}"
"$BUILD/picture-tool" decode "$PAYLOADS/2x/Belisse.Picture" >"$E2E_TMP/belisse2x.pam" ||
  fail "cannot decode Belisse's double-size portrait"
"$BUILD/picture-tool" decode "$PAYLOADS/2x/背景.Picture" >"$E2E_TMP/frame2x.pam" ||
  fail "cannot decode the double-size frame"
inside=$(device_rect 2 "${PORTRAIT_INSIDE[@]}")
[ "$(convert "$E2E_TMP/frame2x.pam" -crop "$inside" -alpha extract -format '%[max]' info:)" = 0 ] ||
  fail "the double-size frame is not clear inside the portrait window"
# The portrait's own pixels: its picture starts at the window's corner.
convert "$E2E_TMP/belisse2x.pam" -crop "${inside%%+*}+$(((520 - 488) * 2))+$(((230 - 199) * 2))" +repage \
  "ppm:$E2E_TMP/expected-portrait.ppm"
same_pixels "$E2E_TMP/after.ppm" "$E2E_TMP/expected-portrait.ppm" ||
  fail "Belisse's portrait at scale 2 is not her double-size picture one to one (see $belisse)"
press "$WIN" alt+F4
await_exit

# Xft.dpi 192, with no scale of Qt's own: the same window, the same pixels.
echo "Xft.dpi: 192" | xrdb -merge
start_scaled ""
expect_window_size 2
xft="$BUILD/e2e-scale2-xft-dpi.png"
shoot "$WIN" "$xft"
same_pixels "$start" "$xft" || fail "Xft.dpi 192 gives other pixels than QT_SCALE_FACTOR=2 (see $xft)"
press "$WIN" alt+F4
await_exit
[ "$APP_CODE" = 0 ] || fail "exit code $APP_CODE"
echo "PASS"
