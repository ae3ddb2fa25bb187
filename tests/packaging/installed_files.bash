# Shared by the packaging tests: what an install holds, below its prefix.

# The desktop ids as CMake sets them (tests/packaging/CMakeLists.txt passes them).
APP_ID=${VM_APP_ID:?the application id, from CMake}
WM_CLASS=${VM_WM_CLASS:?the window class, from CMake}
ICON_SIDES=(16 24 32 48 64 128 256)

# installed_files BINDIR: every file an install puts below its prefix, sorted.
installed_files() {
  {
    echo "$1/vellmoor-archive"
    echo "share/applications/$APP_ID.desktop"
    echo "share/metainfo/$APP_ID.metainfo.xml"
    for side in "${ICON_SIDES[@]}"; do
      echo "share/icons/hicolor/${side}x${side}/apps/$APP_ID.png"
    done
    echo "share/man/man6/vellmoor-archive.6.gz"
    echo "share/doc/vellmoor-archive/copyright"
    echo "share/doc/vellmoor-archive/changelog.gz"
  } | LC_ALL=C sort
}

# need TOOL...: fails the test unless each tool is on the path.
need() {
  local tool
  for tool in "$@"; do
    command -v "$tool" >/dev/null 2>&1 || fail "$tool is missing (scripts/install-deps.sh installs it)"
  done
}
