# A private headless sway for the end-to-end scripts: a compositor whose
# outputs take fractional scales, read back with grim. Source it; it brings
# in lib/session.bash and exits 77 (skipped) when sway or grim is missing.

source "$(dirname "${BASH_SOURCE[0]}")/session.bash"

for tool in sway swaymsg grim; do
  command -v "$tool" >/dev/null 2>&1 || { echo "SKIP: $tool is not installed"; exit 77; }
done

# start_sway SCALE WIDTHxHEIGHT: sway on one headless output of WIDTHxHEIGHT
# device pixels at SCALE, drawn in memory by its CPU renderer, without
# input devices; windows float at their own size in the top left corner
# with no border (at whole pixels at any scale), so a
# window's pixels are the program's alone. Its runtime directory is the
# script's own; sets XDG_RUNTIME_DIR, WAYLAND_DISPLAY and SWAYSOCK and
# unsets DISPLAY, so nothing reaches an X server.
start_sway() {
  export XDG_RUNTIME_DIR=$E2E_TMP/run
  mkdir -m 700 "$XDG_RUNTIME_DIR"
  cat >"$E2E_TMP/sway.conf" <<CONF
output HEADLESS-1 mode $2 scale $1
default_border none
default_floating_border none
for_window [title=".*"] floating enable, move position 0 0
CONF
  unset DISPLAY WAYLAND_DISPLAY SWAYSOCK
  WLR_BACKENDS=headless WLR_RENDERER=pixman WLR_LIBINPUT_NO_DEVICES=1 \
    sway --config "$E2E_TMP/sway.conf" >"$E2E_TMP/sway.log" 2>&1 &
  E2E_PIDS+=($!)
  wait_for 10 compgen -G "$XDG_RUNTIME_DIR/sway-ipc.*.sock" ||
    fail "sway did not start:"$'\n'"$(tail -20 "$E2E_TMP/sway.log")"
  SWAYSOCK=$(compgen -G "$XDG_RUNTIME_DIR/sway-ipc.*.sock" | head -n 1)
  wait_for 10 compgen -G "$XDG_RUNTIME_DIR/wayland-[0-9]" ||
    fail "sway opened no Wayland socket:"$'\n'"$(tail -20 "$E2E_TMP/sway.log")"
  WAYLAND_DISPLAY=$(basename "$(compgen -G "$XDG_RUNTIME_DIR/wayland-[0-9]" | head -n 1)")
  export SWAYSOCK WAYLAND_DISPLAY
  swaymsg -t get_outputs | grep -q "\"scale\": $1" || fail "sway's output is not at scale $1"
}
