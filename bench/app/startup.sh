#!/usr/bin/env bash
# Whole-process start-up and memory, side by side in one run: an empty Qt
# window of the same size, the archive up to its first painted frame, and the
# archive after a tour that shows every picture once, at display scale 1;
# then the empty window and the archive again at scale 2 (QT_SCALE_FACTOR=2,
# on a screen twice the size). Each is started RUNS times, interleaved so all
# see the same machine load, on private virtual displays (headless offscreen
# if Xvfb is missing). Prints the median time from launching the process to
# its first painted frame, the median CPU time by then (the main thread's and
# the whole process's: load from other programs moves these less than the
# wall clock), the median peak (VmHWM) and current (VmRSS) memory at the
# reading, what the pictures hold then, and each goal as a ratio at both
# scales; then the decoder figures from the bench binaries when they are
# built.
#   bench/app/startup.sh [build-dir] [runs]
set -euo pipefail
BUILD=${1:-build/release}
RUNS=${2:-9}
probe="$BUILD/startup-probe"
[ -x "$probe" ] || { echo "build $probe first"; exit 1; }

tmp=$(mktemp -d)
servers=()
trap 'for s in "${servers[@]}"; do kill "$s" 2>/dev/null; done; rm -rf "$tmp"' EXIT

# display(variable, width, height): sets the variable to the DISPLAY of a new
# private virtual screen of that size.
display() {
  local fd="$tmp/display-$2x$3"
  Xvfb -displayfd 3 -screen 0 "$2x$3x24" -nolisten tcp 3>"$fd" >/dev/null 2>&1 &
  servers+=($!)
  for _ in $(seq 100); do [ -s "$fd" ] && break; sleep 0.05; done
  printf -v "$1" ':%s' "$(cat "$fd")"
}
if command -v Xvfb >/dev/null; then
  display display1 1280 800
  display display2 2560 1600
  export QT_QPA_PLATFORM=xcb
  platform="xcb on Xvfb"
else
  display1="" display2=""
  export QT_QPA_PLATFORM=offscreen
  platform="offscreen"
fi

# Runs: variant@scale, each with its own display.
runs="empty@1 archive@1 tour@1 empty@2 archive@2"
median() { sort -n | awk '{a[NR]=$1} END {print (NR%2 ? a[(NR+1)/2] : (a[NR/2]+a[NR/2+1])/2)}'; }
# column(run, n): the median of field n over the run's starts
column() { cut -d' ' -f"$2" "$tmp/$1" | median; }

# start(run): one start of the probe for the run, quiet
start() {
  local variant=${1%@*} scale=${1#*@} screen=$display1
  [ "$scale" = 1 ] || screen=$display2
  DISPLAY=$screen QT_SCALE_FACTOR=$scale "$probe" "$variant" 2>/dev/null
}
once() {
  local t0 out
  t0=$(date +%s%N)
  out=$(start "$1")
  eval "$out"  # first_paint_ns, main_cpu_us, cpu_us, vmhwm_kb, vmrss_kb, held_kb
  echo "$(( (first_paint_ns - t0) / 1000 )) $main_cpu_us $cpu_us $vmhwm_kb $vmrss_kb $held_kb" >>"$tmp/$1"
}

for r in $runs; do : >"$tmp/$r"; start "$r" >/dev/null; done  # warm the page cache
for _ in $(seq "$RUNS"); do
  for r in $runs; do once "$r"; done
done

echo "start to first painted frame, median of $RUNS runs ($platform), load average $(cut -d' ' -f1-3 /proc/loadavg)"
ms() { awk -v v="$1" 'BEGIN {printf "%.1f", v / 1000}'; }
printf '%-12s %10s %10s %10s %13s %11s %14s\n' "" "time" "main CPU" "all CPU" "peak VmHWM" "VmRSS" "pictures hold"
for r in $runs; do
  printf '%-12s %7s ms %7s ms %7s ms %10d kB %8d kB %11d kB\n' "${r/@/ at }" "$(ms "$(column "$r" 1)")" \
    "$(ms "$(column "$r" 2)")" "$(ms "$(column "$r" 3)")" "$(column "$r" 4)" "$(column "$r" 5)" "$(column "$r" 6)"
done

ratio() { awk -v a="$1" -v b="$2" 'BEGIN {print (b > 0 ? a / b : 0)}'; }
verdict() { awk -v v="$1" -v g="$2" 'BEGIN {print (v == 0 ? "not measured" : v <= g ? "reached" : "not reached")}'; }
# goal(label, limit, value...): one line of the goals table, a ratio per scale
goal() {
  local label=$1 limit=$2 line
  shift 2
  line=$(printf '%-58s' "$label")
  for v in "$@"; do
    if [ "$v" = "-" ]; then line+=$(printf '  %-20s' "-")
    else line+=$(printf '  %5.2fx %-13s' "$v" "$(verdict "$v" "$limit")"); fi
  done
  echo "$line  (goal <= ${limit}x)"
}
# start_ratio(scale), memory_ratio(variant, scale): the goals' ratios
start_ratio() { ratio "$(column "archive@$1" 1)" "$(column "empty@$1" 1)"; }
memory_ratio() { ratio "$(column "$1@$2" 4)" "$(( $(column "empty@$2" 4) + $(column "$1@$2" 6) ))"; }

echo
printf '%-58s  %-20s  %-20s\n' "goals" "at scale 1" "at scale 2"
goal "start to first frame vs empty Qt window" 1.3 "$(start_ratio 1)" "$(start_ratio 2)"
goal "peak memory at first paint vs empty window + pictures held" 1.05 \
  "$(memory_ratio archive 1)" "$(memory_ratio archive 2)"
goal "peak memory after every picture shown vs the same" 1.05 "$(memory_ratio tour 1)" "-"

# kernel_goal(label, value, limit): one line for a decoder's ratio
kernel_goal() { goal "$1" "$3" "$2"; }
# bench_time(file, name): the median CPU time in ns of one benchmark, from a
# bench binary's CSV (name quoted, cpu_time in the fourth field, unit fifth);
# CPU time, so the figure depends less on what else the machine runs.
bench_time() {
  awk -F, -v n="\"$2\"" '$1 == n {t = $4; u = $5; gsub(/"/, "", u)
    f = (u == "ms" ? 1e6 : u == "us" ? 1e3 : 1); print t * f}' "$tmp/$1.csv"
}
# run_bench(binary, filter, file): medians of 5 repetitions into $tmp/file.csv.
# The repetitions of every benchmark the filter names are interleaved in
# random order, so the two sides of a ratio see the same machine: on a shared
# or frequency-scaling machine, running one side's repetitions after the
# other's moves the ratio by more than the difference being measured.
run_bench() {
  "$1" --benchmark_filter="$2" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
    --benchmark_enable_random_interleaving=true \
    --benchmark_format=csv 2>/dev/null | grep '_median"' | sed 's/_median"/"/' >>"$tmp/$3.csv" || true
}
decoders() {
  local png="$BUILD/bench-png" picture="$BUILD/bench-picture"
  [ -x "$png" ] && [ -x "$picture" ] || { echo "(decoder rows: build bench-png and bench-picture)"; return; }
  : >"$tmp/png.csv"; : >"$tmp/picture.csv"
  VM_PNG_PAYLOADS="$BUILD/assets/payloads" run_bench "$png" 'BM_Payloads' png
  run_bench "$png" 'InflateOnly/1024/640/0|BM_Ours/1024/640/0' png
  run_bench "$picture" 'portrait_500x371/decode_(picture|libjpeg_djpeg_settings)$' picture
  run_bench "$picture" 'surface_1024x640/(memcpy|blend_all_partial/(avx2|sse2))$' picture
  local copy
  kernel_goal "PNG, all payloads, vs libpng" \
    "$(ratio "$(bench_time png BM_Payloads/Ours)" "$(bench_time png BM_Payloads/Libpng)")" 0.6
  # The frame inflates in one libdeflate call, so libdeflate alone is its
  # floor; zlib alone is shown beside it for comparison with older figures.
  kernel_goal "PNG frame vs inflate alone (libdeflate)" \
    "$(ratio "$(bench_time png BM_Ours/1024/640/0)" "$(bench_time png BM_LibdeflateInflateOnly/1024/640/0)")" 1.1
  kernel_goal "PNG frame vs zlib inflate alone (for comparison)" \
    "$(ratio "$(bench_time png BM_Ours/1024/640/0)" "$(bench_time png BM_ZlibInflateOnly/1024/640/0)")" 1.1
  kernel_goal "JPEG first draw vs libjpeg, same settings" "$(ratio "$(bench_time picture portrait_500x371/decode_picture)" \
    "$(bench_time picture portrait_500x371/decode_libjpeg_djpeg_settings)")" 1.03
  copy=$(bench_time picture surface_1024x640/memcpy)
  kernel_goal "blend, every pixel partial, vs memcpy (AVX2)" \
    "$(ratio "$(bench_time picture surface_1024x640/blend_all_partial/avx2)" "$copy")" 2.5
  kernel_goal "blend, every pixel partial, vs memcpy (SSE2)" \
    "$(ratio "$(bench_time picture surface_1024x640/blend_all_partial/sse2)" "$copy")" 4
}
echo
decoders
