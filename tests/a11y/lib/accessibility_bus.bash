# A private D-Bus session with its own AT-SPI bus, for the scripts that read
# or drive a program as a screen reader does. Source it.

ACCESSIBILITY_BUS_LAUNCHER=/usr/libexec/at-spi-bus-launcher
# The system's Python, which has the AT-SPI bindings (and Orca).
ACCESSIBILITY_PYTHON=/usr/bin/python3

# accessibility_bus_missing: prints what is missing for a private session
# with an AT-SPI bus, and succeeds only when something is.
accessibility_bus_missing() {
  if ! command -v dbus-run-session >/dev/null; then echo "dbus-run-session is not installed"
  elif [ ! -x "$ACCESSIBILITY_BUS_LAUNCHER" ]; then echo "at-spi2-core is not installed"
  elif ! "$ACCESSIBILITY_PYTHON" -c 'import pyatspi' 2>/dev/null; then echo "python3-pyatspi is not installed"
  else return 1
  fi
}

# on_accessibility_bus LOG-DIR COMMAND...: runs COMMAND in a private D-Bus
# session whose AT-SPI bus is up, and stops the bus after it; the bus's own
# output goes to LOG-DIR/at-spi.log. Returns COMMAND's status.
on_accessibility_bus() {
  local logs=$1
  shift
  dbus-run-session -- bash -c '
    "$1" --launch-immediately >"$2/at-spi.log" 2>&1 &
    launcher=$!
    shift 2
    "$@"
    code=$?
    kill "$launcher" 2>/dev/null
    exit $code
  ' _ "$ACCESSIBILITY_BUS_LAUNCHER" "$logs" "$@"
}
