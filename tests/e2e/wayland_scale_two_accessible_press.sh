#!/usr/bin/env bash
# The shipped program on a Wayland compositor at output scale 2, started
# natively on Qt's Wayland platform: headless weston with its CPU renderer,
# a private runtime directory, and a private D-Bus session with an AT-SPI
# bus, through which Belisse's button and the about button are pressed
# (there is no pointer). The screen read back shows the window at device
# size, Belisse's portrait where the hint was, and the window drawn at the
# screen's own pixels; the about box is a toplevel whose parent is the main
# window, so the compositor places and keeps it over it. Exits 77 (skipped)
# when weston is not installed.
BUILD=${1:?build directory}
HERE=$(cd "$(dirname "$0")" && pwd)
source "$HERE/lib/wayland.bash"
source "$HERE/lib/real_pictures.bash"
source "$HERE/lib/device_pixels.bash"
source "$HERE/../a11y/lib/accessibility_bus.bash"

if missing=$(accessibility_bus_missing); then fail "$missing (scripts/install-deps.sh installs it)"; fi
command -v convert >/dev/null || fail "ImageMagick is not installed (scripts/install-deps.sh installs it)"

start_weston 2 1280x800
on_accessibility_bus "$E2E_TMP" "$ACCESSIBILITY_PYTHON" "$HERE/wayland_accessible_press.py" \
  "$BUILD/vellmoor-archive" "$E2E_TMP" || {
  echo "--- the program's errors, its Wayland requests left out ---"
  grep -v '^\[' "$E2E_TMP/app.err" | tail -20 || true
  fail "the program could not be driven on Wayland"
}

# The window is the screen less the compositor's background.
read -r width height left top < <(convert "$E2E_TMP/start.png" -trim -format '%w %h %X %Y\n' info:)
[ "$width $height" = "2048 1294" ] ||
  fail "the window is ${width}x$height on the screen, not 2048x1294 (see $E2E_TMP/start.png)"
# Kept to look at: the screens, and the window alone.
for step in start belisse about; do
  cp "$E2E_TMP/$step.png" "$BUILD/e2e-wayland-screen-$step.png"
  convert "$E2E_TMP/$step.png" -crop "${width}x$height$left$top" +repage "$BUILD/e2e-wayland-$step.png"
done
start="$BUILD/e2e-wayland-start.png"
belisse="$BUILD/e2e-wayland-belisse.png"

device_crop "$start" 2 "${PORTRAIT_INSIDE[@]}" "$E2E_TMP/before.ppm"
device_crop "$belisse" 2 "${PORTRAIT_INSIDE[@]}" "$E2E_TMP/after.ppm"
same_pixels "$E2E_TMP/before.ppm" "$E2E_TMP/after.ppm" && fail "the portrait window did not change (see $belisse)"

# The about box: on the screen, and a toplevel given the main window as its
# parent (the main window's toplevel is the program's first).
same_pixels "$E2E_TMP/belisse.png" "$E2E_TMP/about.png" && fail "the about box is not on the screen"
# (libwayland writes an object as xdg_toplevel@N before 1.23, as #N since.)
mapfile -t toplevels < <(sed -n 's/.*get_toplevel(new id \(xdg_toplevel[@#][0-9]*\)).*/\1/p' "$E2E_TMP/app.err")
[ "${#toplevels[@]}" -ge 2 ] || fail "the program made ${#toplevels[@]} toplevel(s), not the window and its box"
for box in "${toplevels[@]:1}"; do
  grep -q -- "-> $box.set_parent(${toplevels[0]})" "$E2E_TMP/app.err" ||
    fail "the box $box is not given the main window ${toplevels[0]} as its parent"
done
echo "the box is a child of the main window: ${toplevels[*]:1} -> ${toplevels[0]}"

expect_device_detail "$start" "the frame's lettering" "${LETTERING[@]}"
expect_device_detail "$belisse" "Belisse's portrait" "${PORTRAIT_INSIDE[@]}"
# The same pixels as on X11 at scale 2 (the focus ring aside: no button has
# the focus here, and the grid leaves the buttons out).
expect_composed_start "$start" "${LETTERING[*]}" "${HINT[*]}"
echo "PASS"
