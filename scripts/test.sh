#!/usr/bin/env bash
# Installs the dependencies, builds every preset that carries tests and runs
# them all: the release suite (with the Debian package built and checked),
# every committed fuzz input, each fuzz target for a short bounded time, and
# the whole suite again under ASan + UBSan. Any failure fails the run.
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

# Every committed fuzz input once (earlier findings stay fixed), then a
# short bounded fuzz of each target from its corpus.
FUZZ_BUILD_JOBS=$jobs bash scripts/fuzz.sh --replay
FUZZ_BUILD_JOBS=$jobs bash scripts/fuzz.sh "$fuzz_seconds"

# Last, so that ctest's closing line ends the output.
build_and_test asan
