#!/usr/bin/env bash
# The shipped program at display scale 1.5 on X11: its window 1.5 times its
# size; Belisse's button clicked at device coordinates brings her portrait,
# drawn at the screen's own pixels: no column of it repeats its neighbour
# (a 1x picture enlarged by 1.5 repeats every third), and it is her
# double-size picture averaged down to the screen's pixels, within a few
# levels.
BUILD=${1:?build directory}
source "$(dirname "$0")/lib/program.bash"
source "$(dirname "$0")/lib/real_pictures.bash"
source "$(dirname "$0")/lib/device_pixels.bash"

SCALE=1.5
# The mean difference per channel allowed between the portrait on the screen
# and the double-size picture averaged down. Measured on a stand-in for the
# double-size picture (the 1x one enlarged smoothly): a smooth resampling
# placed at a whole device pixel differs by 0.3 to 1.1 levels, one placed
# half a pixel off by 2.0, one two pixels off by 3.8 to 5.1, another
# character's portrait by 75.
MAX_DIFFERENCE=4

start_display "$SCALED_SCREEN"
start_scaled "$SCALE"
expect_window_size "$SCALE"
click_at "$WIN" 432 305
belisse="$BUILD/e2e-scale1.5-belisse.png"
shoot "$WIN" "$belisse"
device_crop "$belisse" "$SCALE" "${PORTRAIT_INSIDE[@]}" "$E2E_TMP/portrait.ppm"

read -r _ repeated _ columns < <("$MEASURE" repeated-columns "$E2E_TMP/portrait.ppm")
echo "Belisse's portrait at scale $SCALE: $repeated of $columns columns repeat their neighbour"
[ "$repeated" = 0 ] || fail "Belisse's portrait at scale $SCALE is a 1x picture enlarged: $repeated of $columns columns repeat their neighbour (see $belisse)"

# Her double-size picture averaged down by 0.75 (each screen pixel the mean
# of the picture's pixels it covers), cut one pixel wider on every side than
# the crop: the portrait's top edge falls on half a device pixel, which a
# window may round either way.
"$BUILD/picture-tool" decode "$PAYLOADS/2x/Belisse.Picture" >"$E2E_TMP/belisse2x.pam" ||
  fail "cannot decode Belisse's double-size portrait"
crop=$(device_rect "$SCALE" "${PORTRAIT_INSIDE[@]}")
size=${crop%%+*}
left=$(awk -v s="$SCALE" 'BEGIN { printf "%d", int(520 * s) - int(488 * s) - 1 }')
top=$(awk -v s="$SCALE" 'BEGIN { printf "%d", int(230 * s) - int(199 * s) - 1 }')
convert "$E2E_TMP/belisse2x.pam" -scale 75% \
  -crop "$((${size%x*} + 2))x$((${size#*x} + 2))+$left+$top" +repage "ppm:$E2E_TMP/reference.ppm"
read -r _ difference _ shift < <("$MEASURE" difference "$E2E_TMP/portrait.ppm" "$E2E_TMP/reference.ppm")
echo "Belisse's portrait against her double-size picture averaged down: $difference levels (offset $shift)"
awk -v d="$difference" -v m="$MAX_DIFFERENCE" 'BEGIN { exit !(d <= m) }' ||
  fail "Belisse's portrait at scale $SCALE is $difference levels from her double-size picture averaged down (see $belisse)"

press "$WIN" alt+F4
await_exit
[ "$APP_CODE" = 0 ] || fail "exit code $APP_CODE"
echo "PASS"
