#!/usr/bin/env bash
# Whole-process start-up and memory, side by side in one run: an empty Qt
# window of the same size, the archive up to its first painted frame, and the
# archive after a tour that shows every picture once. Each is started RUNS
# times, interleaved so all three see the same machine load, on a private
# virtual display (headless offscreen if Xvfb is missing). Prints the median
# time from launching the process to its first painted frame, the median
# peak (VmHWM) and current (VmRSS) memory at the reading, what the pictures
# hold then, and each goal as a ratio; then the decoder figures from the
# bench binaries when they are built.
#   bench/app/startup.sh [build-dir] [runs]
set -euo pipefail
BUILD=${1:-build/release}
RUNS=${2:-9}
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

variants="empty archive tour"
median() { sort -n | awk '{a[NR]=$1} END {print (NR%2 ? a[(NR+1)/2] : (a[NR/2]+a[NR/2+1])/2)}'; }
# column(variant, n): the median of field n over the variant's runs
column() { cut -d' ' -f"$2" "$tmp/$1" | median; }

once() {
  local variant=$1 t0 out
  t0=$(date +%s%N)
  out=$("$probe" "$variant" 2>/dev/null)
  eval "$out"  # first_paint_ns, vmhwm_kb, vmrss_kb, held_kb
  echo "$(( (first_paint_ns - t0) / 1000 )) $vmhwm_kb $vmrss_kb $held_kb" >>"$tmp/$variant"
}

for v in $variants; do : >"$tmp/$v"; "$probe" "$v" >/dev/null 2>&1; done  # warm the page cache
for _ in $(seq "$RUNS"); do
  for v in $variants; do once "$v"; done
done

echo "start to first painted frame, median of $RUNS runs ($platform), load average $(cut -d' ' -f1-3 /proc/loadavg)"
printf '%-8s %12s %14s %12s %14s\n' "" "time" "peak VmHWM" "VmRSS" "pictures hold"
for v in $variants; do
  printf '%-8s %9.1f ms %11d kB %9d kB %11d kB\n' "$v" "$(column "$v" 1 | awk '{print $1/1000}')" \
    "$(column "$v" 2)" "$(column "$v" 3)" "$(column "$v" 4)"
done

# goal(label, value, limit): one line of the goals table
goal() { awk -v l="$1" -v v="$2" -v g="$3" 'BEGIN {printf "%-58s %6.2fx  (goal <= %sx) %s\n", l, v, g, (v == 0 ? "not measured" : v <= g ? "reached" : "not reached")}'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN {print (b > 0 ? a / b : 0)}'; }

echo
echo "goals"
goal "start to first frame vs empty Qt window" "$(ratio "$(column archive 1)" "$(column empty 1)")" 1.3
goal "peak memory at first paint vs empty window + pictures held" \
  "$(ratio "$(column archive 2)" "$(( $(column empty 2) + $(column archive 4) ))")" 1.05
goal "peak memory after every picture shown vs the same" \
  "$(ratio "$(column tour 2)" "$(( $(column empty 2) + $(column tour 4) ))")" 1.05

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
  goal "PNG, all payloads, vs libpng" "$(ratio "$(bench_time png BM_Payloads/Ours)" "$(bench_time png BM_Payloads/Libpng)")" 0.6
  # The frame inflates in one libdeflate call, so libdeflate alone is its
  # floor; zlib alone is shown beside it for comparison with older figures.
  goal "PNG frame vs inflate alone (libdeflate)" \
    "$(ratio "$(bench_time png BM_Ours/1024/640/0)" "$(bench_time png BM_LibdeflateInflateOnly/1024/640/0)")" 1.1
  goal "PNG frame vs zlib inflate alone (for comparison)" \
    "$(ratio "$(bench_time png BM_Ours/1024/640/0)" "$(bench_time png BM_ZlibInflateOnly/1024/640/0)")" 1.1
  goal "JPEG first draw vs libjpeg, same settings" "$(ratio "$(bench_time picture portrait_500x371/decode_picture)" \
    "$(bench_time picture portrait_500x371/decode_libjpeg_djpeg_settings)")" 1.03
  copy=$(bench_time picture surface_1024x640/memcpy)
  goal "blend, every pixel partial, vs memcpy (AVX2)" "$(ratio "$(bench_time picture surface_1024x640/blend_all_partial/avx2)" "$copy")" 2.5
  goal "blend, every pixel partial, vs memcpy (SSE2)" "$(ratio "$(bench_time picture surface_1024x640/blend_all_partial/sse2)" "$copy")" 4
}
decoders
