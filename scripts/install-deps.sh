#!/usr/bin/env bash
# Installs everything the archive needs to build, run and test, on Debian 12
# and Debian 13 alike: every name below is a package of both releases.
# Idempotent: apt-get skips what is already there.
set -euo pipefail

packages=(
  # toolchain
  build-essential cmake ninja-build pkg-config clang libclang-rt-dev
  # the target graph in docs/ (scripts/target-graph.sh)
  graphviz
  # libraries the program links
  qt6-base-dev qt6-base-dev-tools libgl-dev libjpeg62-turbo-dev zlib1g-dev libdeflate-dev
  # fonts the asset forge paints with, and the Chinese Qt translations
  fonts-noto-cjk fonts-arphic-ukai fonts-wqy-microhei qt6-translations-l10n
  python3-fonttools
  # tests and benchmarks: oracles, harnesses, a virtual display
  libgtest-dev libgmock-dev libbenchmark-dev libpng-dev libspng-dev
  libjpeg-turbo-progs pngcheck libimage-exiftool-perl imagemagick
  xvfb openbox xdotool x11-utils x11-xserver-utils valgrind
  # the accessibility test: a private D-Bus session, the AT-SPI bus, its reader
  dbus at-spi2-core python3-pyatspi
  # the Wayland tests: headless compositors that can read their screen back
  # (weston at scale 2; sway, with its screenshot tool, at the fractional
  # scale 1.5), and Qt's Wayland platform, which the Debian package recommends
  weston sway grim qt6-wayland
  # the screen reader test: what Orca says, read from its debug output (so it
  # needs no voice; its speech server comes along as a dependency, unused)
  orca
  # installing and packaging: the Debian package's tools and the validators
  # the installed desktop entry, metadata, manual page and package must pass
  dpkg-dev file desktop-file-utils appstream man-db groff-base lintian
  # the trace of what the program touches, and a private session bus for it
  strace dbus-daemon
  # the check of the other Debian release in a fresh tree (scripts/test-in-tree.sh)
  debootstrap
)

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi

export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update
"${sudo_cmd[@]}" apt-get install -y --no-install-recommends "${packages[@]}"
