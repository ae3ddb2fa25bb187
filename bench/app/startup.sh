#!/usr/bin/env bash
# Whole-process start-up and memory, side by side: the program against an
# empty Qt window of the same size, each started RUNS times on a private
# virtual display (headless offscreen if Xvfb is missing). Prints the median
# time from launching the process to its first painted frame, and the
# median peak (VmHWM) and current (VmRSS) memory at that moment.
#   bench/app/startup.sh [build-dir] [runs]
set -euo pipefail
BUILD=${1:-build/release}
RUNS=${2:-15}
probe="$BUILD/startup-probe"
[ -x "$probe" ] || { echo "build $probe first"; exit 1; }

tmp=$(mktemp -d)
xvfb=""
trap '[ -n "$xvfb" ] && kill $xvfb 2>/dev/null; rm -rf "$tmp"' EXIT
if command -v Xvfb >/dev/null; then
  Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$tmp/display" 2>/dev/null &
  xvfb=$!
  for _ in $(seq 100); do [ -s "$tmp/display" ] && break; sleep 0.05; done
  export DISPLAY=":$(cat "$tmp/display")" QT_QPA_PLATFORM=xcb
  platform="xcb on Xvfb"
else
  export QT_QPA_PLATFORM=offscreen
  platform="offscreen"
fi

median() { sort -n | awk '{a[NR]=$1} END {print (NR%2 ? a[(NR+1)/2] : (a[NR/2]+a[NR/2+1])/2)}'; }

measure() {
  local variant=$1 i t0 out
  : >"$tmp/$variant"
  "$probe" "$variant" >/dev/null  # warm the page cache
  for i in $(seq "$RUNS"); do
    t0=$(date +%s%N)
    out=$("$probe" "$variant")
    eval "$out"  # first_paint_ns, vmhwm_kb, vmrss_kb, held_kb
    echo "$(( (first_paint_ns - t0) / 1000 )) $vmhwm_kb $vmrss_kb $held_kb" >>"$tmp/$variant"
  done
  printf '%-14s %10.1f ms %10d kB %10d kB %10d kB\n' "$variant" \
    "$(cut -d' ' -f1 "$tmp/$variant" | median | awk '{print $1/1000}')" \
    "$(cut -d' ' -f2 "$tmp/$variant" | median)" "$(cut -d' ' -f3 "$tmp/$variant" | median)" \
    "$(cut -d' ' -f4 "$tmp/$variant" | median)"
}

echo "start to first painted frame, median of $RUNS runs ($platform)"
printf '%-14s %13s %13s %13s %13s\n' "" "time" "peak VmHWM" "VmRSS" "pictures held"
measure empty
measure archive
