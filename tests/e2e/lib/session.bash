# Shared by every end-to-end script: a scratch directory, the processes a
# script starts (ended on exit, with the directory removed), failing, and
# wait loops with timeouts. Source it; sourcing it again does nothing, so
# a script may bring in both the X11 and the Wayland helpers.

set -euo pipefail

[ -z "${E2E_SESSION_UP:-}" ] || return 0
E2E_SESSION_UP=1
E2E_TMP=$(mktemp -d)
E2E_PIDS=()
e2e_cleanup() {
  local pid
  for pid in "${E2E_PIDS[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${E2E_PIDS[@]}"; do wait "$pid" 2>/dev/null || true; done
  rm -rf "$E2E_TMP"
}
trap e2e_cleanup EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

# wait_for SECONDS COMMAND...: retries COMMAND every 0.1 s until it succeeds.
wait_for() {
  local deadline=$((SECONDS + $1)); shift
  until "$@" >/dev/null 2>&1; do
    [ "$SECONDS" -lt "$deadline" ] || return 1
    sleep 0.1
  done
}
