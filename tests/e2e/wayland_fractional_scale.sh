#!/usr/bin/env bash
# The shipped program on a Wayland compositor at the fractional output scale
# 1.5, started natively on Qt's Wayland platform, which draws it at 1.5
# (fractional-scale protocol, Qt 6.5 and later): headless sway with its CPU
# renderer, grim to read the screen back, and a private D-Bus session with an
# AT-SPI bus, through which Belisse's button and the about button are
# pressed. The window floats at its own size: 1.5 times 1024x647 device
# pixels, equal to the start scene composed at 1.5 from the double-size
# payloads; Belisse's press changes the portrait window, the about box
# shows. Then the output's scale changes to 2 under the running program: the
# window, on the same screen, redraws at the new ratio, 2048x1294 device
# pixels equal to the scene composed at 2. Exits 77 (skipped) when sway or
# grim is missing or Qt is older than 6.5.
#
#   wayland_fractional_scale.sh BUILD-DIR QT-VERSION
BUILD=${1:?build directory}
QT_VERSION=${2:?Qt version}
HERE=$(cd "$(dirname "$0")" && pwd)
if [ "$(printf '%s\n' 6.5 "$QT_VERSION" | sort -V | head -n 1)" != 6.5 ]; then
  echo "SKIP: Qt $QT_VERSION draws a Wayland window at whole scales only (fractional scales from Qt 6.5)"
  exit 77
fi
source "$HERE/lib/sway.bash"
source "$HERE/lib/real_pictures.bash"
source "$HERE/lib/device_pixels.bash"
source "$HERE/../a11y/lib/accessibility_bus.bash"

if missing=$(accessibility_bus_missing); then fail "$missing (scripts/install-deps.sh installs it)"; fi
command -v convert >/dev/null || fail "ImageMagick is not installed (scripts/install-deps.sh installs it)"

SCALE=1.5
# compare_with_composed SHOT SCALE [W H X Y]: the window in SHOT (the window
# alone) equals the start scene composed at SCALE at every grid point no
# windowed control covers, device pixel for device pixel, but for points in
# the logical rectangle given (a picture that has changed since the start).
compare_with_composed() {
  local shot=$1 scale=$2 mismatches points
  "$BUILD/composed-start-scene" "$scale" "$PAYLOADS" "$E2E_TMP/composed.ppm" >"$E2E_TMP/all-expected" ||
    fail "cannot compose the start scene at scale $scale"
  awk -v s="$scale" -v w="${3:-0}" -v h="${4:-0}" -v x="${5:-0}" -v y="${6:-0}" \
    '{ lx = $1 / s; ly = $2 / s; if (!(lx >= x && lx < x + w && ly >= y && ly < y + h)) print }' \
    "$E2E_TMP/all-expected" >"$E2E_TMP/expected"
  convert "$shot" "pam:$E2E_TMP/shown.pam"
  mapfile -t points < <(awk '{ print $1 "," $2 }' "$E2E_TMP/expected")
  python3 "$E2E_LIB/pixels.py" "$E2E_TMP/shown.pam" 0 0 "${points[@]}" | awk '{ print $2 }' >"$E2E_TMP/actual"
  mismatches=$(paste -d' ' "$E2E_TMP/expected" "$E2E_TMP/actual" |
    awk '{ if ($5 != $3) print $1 "," $2 ": " $5 " expected " $3 }')
  [ -z "$mismatches" ] ||
    fail "the scene at scale $scale differs in $(wc -l <<<"$mismatches") of ${#points[@]} points (see $shot):"$'\n'"$(head -20 <<<"$mismatches")"
  echo "${#points[@]} device points match the scene composed at $scale"
}

# An output that holds the window at both scales.
start_sway "$SCALE" 2304x1440
# After the about box: the output at scale 2, and where sway then has the window.
rescale="swaymsg output HEADLESS-1 scale 2 >/dev/null && sleep 1 && swaymsg -t get_tree >'$E2E_TMP/tree.json'"
on_accessibility_bus "$E2E_TMP" "$ACCESSIBILITY_PYTHON" "$HERE/wayland_accessible_press.py" \
  "$BUILD/vellmoor-archive" "$E2E_TMP" grim "$rescale" || {
  echo "--- the program's errors, its Wayland requests left out ---"
  grep -v '^\[' "$E2E_TMP/app.err" | tail -20 || true
  fail "the program could not be driven on sway"
}

# The window is what the program changed on the empty screen.
for step in empty start belisse about; do convert "$E2E_TMP/$step.png" "pam:$E2E_TMP/$step.pam"; done
read -r width height left top < <(python3 "$E2E_LIB/pixels.py" --changed "$E2E_TMP/empty.pam" "$E2E_TMP/start.pam")
echo "the window: ${width}x$height device pixels at $left,$top"
[ "$width" = 1536 ] && { [ "$height" = 970 ] || [ "$height" = 971 ]; } ||
  fail "the window is ${width}x$height on the screen, not 1.5 times 1024x647 (see $E2E_TMP/start.png)"
for step in start belisse about then; do
  cp "$E2E_TMP/$step.png" "$BUILD/e2e-sway-screen-$step.png"
  convert "$E2E_TMP/$step.png" -crop "${width}x$height+$left+$top" +repage "$BUILD/e2e-sway-$step.png"
done
start="$BUILD/e2e-sway-start.png"
belisse="$BUILD/e2e-sway-belisse.png"

device_crop "$start" "$SCALE" "${PORTRAIT_INSIDE[@]}" "$E2E_TMP/before.ppm"
device_crop "$belisse" "$SCALE" "${PORTRAIT_INSIDE[@]}" "$E2E_TMP/after.ppm"
same_pixels "$E2E_TMP/before.ppm" "$E2E_TMP/after.ppm" && fail "the portrait window did not change (see $belisse)"
same_pixels "$E2E_TMP/belisse.png" "$E2E_TMP/about.png" && fail "the about box is not on the screen"

# The start scene, device pixel for device pixel, where no windowed control
# lies: the scene composed at 1.5 by the picture rules alone.
compare_with_composed "$start" "$SCALE"

# At scale 2 on the same output: the window where sway has it (its logical
# rectangle, in the tree), twice its logical size, drawn at 2.
read -r x y w h < <(python3 - "$E2E_TMP/tree.json" <<'PY'
import json, sys
def views(node):
    if node.get("pid"):
        yield node
    for child in node.get("nodes", []) + node.get("floating_nodes", []):
        yield from views(child)
tree = json.load(open(sys.argv[1]))
view = next(views(tree))
r = view["rect"]
print(r["x"], r["y"], r["width"], r["height"])
PY
)
echo "at scale 2 the window is ${w}x$h at $x,$y"
[ "$w $h" = "1024 647" ] || fail "at scale 2 the window is ${w}x$h logical pixels, not 1024x647"
convert "$E2E_TMP/then.png" -crop "2048x1294+$((x * 2))+$((y * 2))" +repage "$BUILD/e2e-sway-rescaled.png"
# (Belisse's portrait has taken the hint's place in the portrait window.)
compare_with_composed "$BUILD/e2e-sway-rescaled.png" 2 497 370 488 199
echo "PASS"
