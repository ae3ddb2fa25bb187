# Helpers for the end-to-end checks at a display scale above 1: the program
# started at a scale, rectangles of the window given in its own (logical)
# pixels and read at the screen's (device) pixels, and the measures that
# tell a picture drawn at device pixels from one drawn at 1x and enlarged.
# Source after lib/program.bash and lib/real_pictures.bash; needs BUILD.

MEASURE="$BUILD/device-pixel-measures"

# A screen large enough for the window at scale 2 with its title bar.
SCALED_SCREEN=2600x1700

# Logical rectangles of the window (W H X Y) the checks read: the frame's
# lettering at the top left; the hint in the portrait window at start; the
# inside of the portrait window (488,199 497x370), where the frame is clear.
LETTERING=(470 85 0 0)
HINT=(370 105 551 323)
PORTRAIT_INSIDE=(430 310 520 230)

# start_scaled SCALE: the program on the display (started with
# start_display "$SCALED_SCREEN") at SCALE set by QT_SCALE_FACTOR, or, when
# SCALE is empty, at the scale the display's own settings give; sets APP_PID
# and WIN. The pointer waits outside the window, so nothing shows a hover.
start_scaled() {
  xdotool mousemove "${SCALED_SCREEN%x*}" "${SCALED_SCREEN#*x}"
  if [ -n "$1" ]; then
    start_app env QT_SCALE_FACTOR="$1" "$BUILD/vellmoor-archive"
  else
    start_app env -u QT_SCALE_FACTOR "$BUILD/vellmoor-archive"
  fi
  WIN=$(await_window "$CAPTION")
}

# device_rect SCALE W H X Y: the logical rectangle in device pixels, as
# ImageMagick's WxH+X+Y (corners rounded down, as a window at a fractional
# scale may place them either way; the checks allow for it).
device_rect() {
  awk -v s="$1" -v w="$2" -v h="$3" -v x="$4" -v y="$5" \
    'BEGIN { printf "%dx%d+%d+%d", int(w * s), int(h * s), int(x * s), int(y * s) }'
}

# device_crop IMAGE SCALE W H X Y OUT.ppm: a logical rectangle of IMAGE at
# device pixels.
device_crop() {
  convert "$1" -crop "$(device_rect "$2" "$3" "$4" "$5" "$6")" +repage "ppm:$7"
}

# expect_window_size SCALE: the window's client area is SCALE times 1024 x 647,
# a fraction of a pixel rounded either way.
expect_window_size() {
  local geometry width height
  geometry=$(xwininfo -id "$WIN")
  width=$(sed -n 's/^ *Width: //p' <<<"$geometry")
  height=$(sed -n 's/^ *Height: //p' <<<"$geometry")
  awk -v s="$1" -v w="$width" -v h="$height" \
    'BEGIN { d = w - 1024 * s; e = h - 647 * s; exit !(d > -1 && d < 1 && e > -1 && e < 1) }' ||
    fail "at scale $1 the window is ${width}x$height, not $1 times 1024x647"
}

# Above this share of uniform 2x2 blocks a picture at scale 2 is taken for
# one drawn at 1x and doubled, which gives 100. The regions checked are
# finely detailed: at 1x the same regions have under 20% of their 2x2
# blocks uniform.
MAX_UNIFORM_BLOCKS=90

# expect_device_detail SHOT WHAT W H X Y: the logical rectangle of SHOT,
# taken at scale 2, is drawn at device pixels, not as doubled 1x pixels.
expect_device_detail() {
  local shot=$1 what=$2 share
  device_crop "$shot" 2 "$3" "$4" "$5" "$6" "$E2E_TMP/detail.ppm"
  share=$("$MEASURE" uniform-blocks "$E2E_TMP/detail.ppm" | awk '{ print $2 }')
  echo "$what: $share% of its 2x2 blocks uniform"
  awk -v p="$share" -v m="$MAX_UNIFORM_BLOCKS" 'BEGIN { exit !(p <= m) }' ||
    fail "$what is drawn at 1x and doubled: $share% of its 2x2 blocks are uniform (see $shot)"
}

# expect_composed_start SHOT "W H X Y"...: SHOT, the window at start at
# scale 2, equals the start scene composed from the double-size payloads at
# every grid point no windowed control covers, and over each logical
# rectangle given in full.
expect_composed_start() {
  local shot=$1 region rect mismatches
  shift
  [ -d "$PAYLOADS/2x" ] || fail "no double-size payloads in $PAYLOADS/2x"
  "$BUILD/composed-start-scene" 2 "$PAYLOADS" "$E2E_TMP/composed.ppm" >"$E2E_TMP/expected" ||
    fail "cannot compose the start scene at scale 2"
  convert "$shot" -format "$(awk '{printf "%%[hex:u.p{%s,%s}]\\n", $1, $2}' "$E2E_TMP/expected")" info: |
    tr 'A-F' 'a-f' >"$E2E_TMP/actual"
  mismatches=$(paste -d' ' "$E2E_TMP/expected" "$E2E_TMP/actual" |
    awk '{ if (substr($5, 1, 6) != $3) print $1 "," $2 ": " substr($5, 1, 6) " expected " $3 }')
  [ -z "$mismatches" ] || fail "the start scene at scale 2 differs (see $shot):"$'\n'"$(head -20 <<<"$mismatches")"
  echo "$(wc -l <"$E2E_TMP/expected") device points match the composed scene"
  for region in "$@"; do
    read -r -a rect <<<"$region"
    device_crop "$shot" 2 "${rect[@]}" "$E2E_TMP/shown.ppm"
    device_crop "$E2E_TMP/composed.ppm" 2 "${rect[@]}" "$E2E_TMP/composed-part.ppm"
    same_pixels "$E2E_TMP/shown.ppm" "$E2E_TMP/composed-part.ppm" ||
      fail "the rectangle $region at scale 2 differs from the composed scene (see $shot)"
  done
}
