#!/usr/bin/env bash
# The libFuzzer targets under ASan + UBSan (the fuzz preset, clang).
#
#   bash scripts/fuzz.sh [SECONDS] [NAME...]   fuzz every target (or the
#                                    named ones: png, jpeg, ...) in turn,
#                                    SECONDS each (default 60)
#   bash scripts/fuzz.sh --replay [NAME...]    run every committed input once
#   bash scripts/fuzz.sh --merge [NAME...]     minimise what was found into
#                                    the committed corpora
#
# Each target fuzz-NAME starts from its committed corpus fuzz/corpus/fuzz-NAME/
# and the hand-made seeds fuzz/seeds/fuzz-NAME/, with the dictionary
# fuzz/dict/fuzz-NAME.dict. New inputs go to build/fuzz/corpus/fuzz-NAME/
# (or $FUZZ_WORK/fuzz-NAME/), crashes to build/fuzz/crashes/fuzz-NAME/. Any
# crash, leak, sanitizer report or input slower than 25 s fails the run.
# --merge keeps, from the committed corpus and the new inputs, the smallest
# set with the same coverage, in a fresh directory that then replaces
# fuzz/corpus/fuzz-NAME/.
set -euo pipefail
cd "$(dirname "$0")/.."

mode=fuzz seconds=60
case "${1:-}" in
  --replay) mode=replay; shift ;;
  --merge) mode=merge; shift ;;
  "") ;;
  *) seconds=$1; shift ;;
esac
wanted=("$@")
work=${FUZZ_WORK:-build/fuzz/corpus}

cmake --preset fuzz -DVM_WERROR=ON >/dev/null
cmake --build --preset fuzz -j "${FUZZ_BUILD_JOBS:-$(nproc)}"

shopt -s nullglob
targets=()
if [ "${#wanted[@]}" -eq 0 ]; then
  targets=(build/fuzz/fuzz-*)
else
  for name in "${wanted[@]}"; do
    [ -x "build/fuzz/fuzz-$name" ] || { echo "no fuzz target fuzz-$name" >&2; exit 1; }
    targets+=("build/fuzz/fuzz-$name")
  done
fi
[ "${#targets[@]}" -gt 0 ] || { echo "no fuzz targets were built" >&2; exit 1; }

for target in "${targets[@]}"; do
  name=$(basename "$target")
  inputs=()
  for dir in "fuzz/corpus/$name" "fuzz/seeds/$name"; do
    [ -d "$dir" ] && inputs+=("$dir")
  done
  options=(-rss_limit_mb=2048 -timeout=25 -print_final_stats=1)
  [ -f "fuzz/dict/$name.dict" ] && options+=("-dict=fuzz/dict/$name.dict")
  case $mode in
    replay)
      echo "-- $name: replaying $(find "${inputs[@]}" -type f | wc -l) inputs"
      "$target" -runs=0 "${options[@]}" "${inputs[@]}"
      ;;
    fuzz)
      echo "-- $name: fuzzing for ${seconds}s"
      mkdir -p "$work/$name" "build/fuzz/crashes/$name"
      "$target" -max_total_time="$seconds" -artifact_prefix="build/fuzz/crashes/$name/" "${options[@]}" \
        "$work/$name" "${inputs[@]}"
      ;;
    merge)
      fresh=$(mktemp -d)
      found=()
      [ -d "$work/$name" ] && found+=("$work/$name")
      "$target" -merge=1 "${options[@]}" "$fresh" "${inputs[@]}" "${found[@]}"
      rm -rf "fuzz/corpus/$name"
      mkdir -p fuzz/corpus
      mv "$fresh" "fuzz/corpus/$name"
      chmod 755 "fuzz/corpus/$name"
      echo "-- $name: $(find "fuzz/corpus/$name" -type f | wc -l) inputs, $(du -sb "fuzz/corpus/$name" | cut -f1) bytes"
      ;;
  esac
done
echo "== ${#targets[@]} fuzz targets: $mode done"
