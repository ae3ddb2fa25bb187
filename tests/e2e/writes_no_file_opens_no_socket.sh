#!/usr/bin/env bash
# The real program under strace over a short session (two characters, the
# poem view, a profile notice, the about box, the exit question answered No,
# then Yes): it creates, changes or opens for writing no file, starts no
# process and opens no socket but the display's. Run twice: with no session
# bus, where it must not try to start one, and with a private session bus,
# which it may reach (assistive technology lives there) and nothing else.
BUILD=${1:?build directory}
E2E_WAIT_SECONDS=60  # strace slows the start
source "$(dirname "$0")/lib/program.bash"
command -v strace >/dev/null || { echo "SKIP: strace is not installed"; exit 77; }
# A sanitizer build traces itself at exit to find leaks, which cannot happen
# under strace, and its runtime is not the program's behaviour.
if readelf -d "$BUILD/vellmoor-archive" | grep -q 'NEEDED.*lib[a-z]*san'; then
  echo "SKIP: a sanitizer build"
  exit 77
fi

# Calls that change the file system; any that succeeds is a write.
CHANGES='mkdir|mkdirat|rmdir|unlink|unlinkat|rename|renameat|renameat2|link|linkat|symlink|symlinkat|mknod|mknodat|chmod|fchmodat|chown|lchown|fchownat|truncate|utimensat|utimes|creat'

# session TRACE [BUS_ADDRESS]: the program run under strace, driven through
# the session; its home and runtime directories are private and empty.
session() {
  local trace=$1 bus=${2:-}
  local home="$E2E_TMP/home" run="$E2E_TMP/run"
  rm -rf "$home" "$run" && mkdir -p "$home" && mkdir -m 700 "$run"
  env -u DBUS_SESSION_BUS_ADDRESS HOME="$home" XDG_RUNTIME_DIR="$run" ${bus:+DBUS_SESSION_BUS_ADDRESS="$bus"} \
    strace -f -qq -o "$trace" -e trace=%file,%network,%process,memfd_create \
    "$BUILD/vellmoor-archive" >"$E2E_TMP/app.out" 2>"$E2E_TMP/app.err" &
  APP_PID=$!
  E2E_PIDS+=("$APP_PID")
  local started=$SECONDS
  WIN=$(await_window "$CAPTION")
  echo "$(basename "$trace"): window after $((SECONDS - started)) s"
  click_at "$WIN" 288 203  # Belisse
  click_at "$WIN" 88 203   # Arvenel
  click_at "$WIN" 736 616  # the poem view
  click_at "$WIN" 390 61   # and back
  click_at "$WIN" 932 614  # profile button: a protagonist, so the notice
  press "$(await_window '抱歉，人设个性资料查找不到')" Return
  about_round_trip
  exit_answer_no
  exit_answer_yes
  local left
  left=$(find "$home" "$run" -mindepth 1)
  [ -z "$left" ] || fail "files left in the home or runtime directory:"$'\n'"$left"
}

# check TRACE ALLOWED_SOCKET_REGEX: the trace shows no write, no process and
# no socket but those connected to an allowed address.
check() {
  local raw=$1 allowed=$2 found trace="$1.joined"
  cp "$raw" "$BUILD/$(basename "$raw")"  # kept to read when this fails
  # A call that another thread's call interrupts is split by strace into
  # "<unfinished ...>" and "<... NAME resumed>" lines: join each pair, so
  # every call's arguments and result stand on one line.
  awk '/ <unfinished \.\.\.>$/ { line = $0; sub(/ <unfinished \.\.\.>$/, "", line); held[$1] = line; next }
       /^[0-9]+ +<\.\.\. [a-z0-9_]+ resumed>/ && ($1 in held) {
         rest = $0; sub(/^[0-9]+ +<\.\.\. [a-z0-9_]+ resumed>/, "", rest); print held[$1] rest; delete held[$1]; next }
       { print }
       END { for (pid in held) print held[pid] }' "$raw" >"$trace"
  # Successful opens with a writing flag.
  found=$(grep -E '\b(open|openat|openat2)\(' "$trace" | grep -E 'O_(WRONLY|RDWR|CREAT|TRUNC|APPEND)' |
    grep -Ev '= -1 ' || true)
  [ -z "$found" ] || fail "opened for writing:"$'\n'"$found"
  found=$(grep -E "\b($CHANGES)\(" "$trace" | grep -Ev '= -1 ' || true)
  [ -z "$found" ] || fail "changed the file system:"$'\n'"$found"
  found=$(grep -E '\bmemfd_create\(' "$trace" | grep -Ev '= -1 ' || true)
  [ -z "$found" ] || fail "made an anonymous file:"$'\n'"$found"
  # Processes: the one execve of the program itself, threads only.
  [ "$(grep -c '\bexecve(' "$trace")" = 1 ] || fail "ran another program:"$'\n'"$(grep '\bexecve(' "$trace")"
  found=$(grep -E '\b(fork|vfork|clone|clone3)\(' "$trace" | grep -v 'CLONE_THREAD' || true)
  [ -z "$found" ] || fail "started a process:"$'\n'"$found"
  # Sockets: as many as connections to allowed addresses; no server side.
  found=$(grep -E '\b(bind|listen|accept|accept4)\(' "$trace" || true)
  [ -z "$found" ] || fail "served a socket:"$'\n'"$found"
  local sockets connected others
  sockets=$(grep -E '\bsocket\(' "$trace" | grep -cv '= -1 ' || true)
  connected=$(grep -E '\bconnect\(' "$trace" | grep -v '= -1 ' | grep -cE "$allowed" || true)
  others=$(grep -E '\bconnect\(' "$trace" | grep -vE "$allowed" || true)
  [ -z "$others" ] || fail "connected elsewhere:"$'\n'"$others"
  [ "$sockets" = "$connected" ] || fail "$sockets sockets, $connected to allowed addresses:"$'\n'"$(grep -E '\b(socket|connect)\(' "$trace")"
  echo "$(basename "$trace"): $sockets socket(s), all to allowed addresses; no writes, no processes"
}

start_display
display_socket="sun_path=@?\"/tmp/\.X11-unix/X${DISPLAY#:}\""

# No session bus: the display's socket and nothing else.
session "$E2E_TMP/strace-no-bus.txt"
check "$E2E_TMP/strace-no-bus.txt" "$display_socket"

# A private session bus: the display and the bus.
if command -v dbus-daemon >/dev/null; then
  bus_dir="$E2E_TMP/bus" && mkdir -p "$bus_dir"
  dbus-daemon --session --nofork --address="unix:path=$bus_dir/socket" 2>"$E2E_TMP/bus.log" &
  E2E_PIDS+=($!)
  wait_for 10 test -S "$bus_dir/socket" || fail "the private session bus did not start"
  session "$E2E_TMP/strace-bus.txt" "unix:path=$bus_dir/socket"
  check "$E2E_TMP/strace-bus.txt" "$display_socket|sun_path=\"$bus_dir/socket\""
  grep -q "sun_path=\"$bus_dir/socket\"" "$E2E_TMP/strace-bus.txt" || echo "note: the program did not use the session bus"
fi
echo "PASS"
