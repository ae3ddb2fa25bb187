#!/usr/bin/env bash
# Installs the dependencies, builds every preset that carries tests and runs
# them all: the release suite (with the Debian package built and checked),
# each fuzz target for a short bounded time, and the whole suite again under
# ASan + UBSan. Any failure fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh

jobs=$(nproc)
fuzz_seconds=${FUZZ_SECONDS:-20}

build_and_test() {
  echo "== building and testing: $1"
  cmake --preset "$1" -DVM_WERROR=ON
  cmake --build --preset "$1" -j "$jobs"
  # The release build also makes the Debian package, which its tests check.
  if [ "$1" = release ]; then cmake --build --preset release --target package; fi
  ctest --preset "$1" -j "$jobs"
}

build_and_test release

echo "== fuzzing, ${fuzz_seconds}s per target"
cmake --preset fuzz -DVM_WERROR=ON
cmake --build --preset fuzz -j "$jobs"
shopt -s nullglob
fuzzers=(build/fuzz/fuzz-*)
for f in "${fuzzers[@]}"; do
  name=$(basename "$f")
  corpus="build/fuzz/corpus/$name"
  mkdir -p "$corpus"
  seeds=()
  [ -d "fuzz/seeds/$name" ] && seeds=("fuzz/seeds/$name")
  echo "-- $name"
  "$f" -max_total_time="$fuzz_seconds" -rss_limit_mb=2048 -print_final_stats=1 "$corpus" "${seeds[@]}"
done
echo "== ${#fuzzers[@]} fuzz targets ran clean"

# Last, so that ctest's closing line ends the output.
build_and_test asan
