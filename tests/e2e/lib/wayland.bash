# A private headless Wayland compositor for the end-to-end scripts. Source
# it; it brings in lib/session.bash (scratch directory, waits, clean-up on
# exit) and exits 77 (skipped) when weston is not installed.

source "$(dirname "${BASH_SOURCE[0]}")/session.bash"

for tool in weston weston-screenshooter; do
  command -v "$tool" >/dev/null 2>&1 || { echo "SKIP: $tool is not installed"; exit 77; }
done

# The output's background, a colour no picture of the window has along its
# edges, so that the window is the rest of the screen.
WESTON_BACKGROUND=ff00ff

# start_weston SCALE WIDTHxHEIGHT: weston on an output of WIDTHxHEIGHT
# logical pixels at SCALE, drawn in memory by its CPU renderer so that
# weston-screenshooter (allowed by --debug) can read it back. Its runtime
# directory and socket are the script's own; sets XDG_RUNTIME_DIR and
# WAYLAND_DISPLAY and unsets DISPLAY, so nothing reaches an X server.
start_weston() {
  export XDG_RUNTIME_DIR=$E2E_TMP/run
  mkdir -m 700 "$XDG_RUNTIME_DIR"
  cat >"$E2E_TMP/weston.ini" <<INI
[core]
idle-time=0
[shell]
background-color=0xff$WESTON_BACKGROUND
panel-position=none
locking=false
INI
  weston --config="$E2E_TMP/weston.ini" --backend=headless-backend.so --use-pixman \
    --width="${2%x*}" --height="${2#*x}" --scale="$1" --idle-time=0 --debug --socket=e2e \
    >"$E2E_TMP/weston.log" 2>&1 &
  E2E_PIDS+=($!)
  wait_for 10 test -S "$XDG_RUNTIME_DIR/e2e" ||
    fail "weston did not start:"$'\n'"$(cat "$E2E_TMP/weston.log")"
  export WAYLAND_DISPLAY=e2e
  unset DISPLAY
}
