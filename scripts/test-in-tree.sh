#!/usr/bin/env bash
# Builds and tests the archive on another Debian release without a second
# machine: a fresh minimal tree of that release made with debootstrap from
# the machine's own Debian mirror, the sources as they stand copied into it,
# and there the README's dependencies installed, the release suite built
# (warnings as errors), the Debian package made and every release test run.
#
#   bash scripts/test-in-tree.sh [SUITE]     SUITE: trixie (default), bookworm, ...
#
# Needs root (debootstrap, chroot, mounts). The tree lives in build/tree-SUITE
# (or $TREE_DIR) and is made afresh on every run. Inside it gets a proc, a
# pseudo-terminal instance and a /dev/shm of its own, never the host's /dev;
# all of them are unmounted on every way out, and the tree is only removed
# once nothing is mounted in it.
set -euo pipefail
cd "$(dirname "$0")/.."

suite=${1:-trixie}
root=${TREE_DIR:-$PWD/build/tree-$suite}
jobs=$(nproc)

if [ "$(id -u)" -ne 0 ]; then
  echo "test-in-tree: run as root (debootstrap, chroot and mounts need it)" >&2
  exit 1
fi

# The mirror this machine's apt uses, so the tree comes from the same archive.
mirror() {
  local uri
  uri=$(awk '$1 == "URIs:" { print $2; exit }' /etc/apt/sources.list.d/*.sources 2>/dev/null || true)
  [ -n "$uri" ] || uri=$(awk '$1 == "deb" && $2 !~ /^\[/ { print $2; exit }' /etc/apt/sources.list 2>/dev/null || true)
  echo "${uri:-http://deb.debian.org/debian}"
}

mounts_inside() {
  awk -v root="$root/" 'index($2 "/", root) == 1 { print $2 }' /proc/self/mounts | sort -r
}

unmount_all() {
  local target
  for target in $(mounts_inside); do
    umount "$target" 2>/dev/null || umount -l "$target"
  done
}

remove_tree() {
  [ -e "$root" ] || return 0
  unmount_all
  if [ -n "$(mounts_inside)" ]; then
    echo "test-in-tree: $root still has mounts; not removing it" >&2
    return 1
  fi
  rm -rf --one-file-system "$root"
}

command -v debootstrap >/dev/null || {
  DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends debootstrap >/dev/null
}

remove_tree
trap unmount_all EXIT
trap 'exit 130' INT TERM

echo "== $suite: making a fresh tree in $root"
log=$(dirname "$root")/debootstrap-$suite.log
mkdir -p "$(dirname "$root")"
debootstrap --variant=minbase "$suite" "$root" "$(mirror)" >"$log" 2>&1 || {
  tail -n 20 "$log" >&2
  exit 1
}

mount -t proc proc "$root/proc"
mount -t devpts -o newinstance,ptmxmode=0666,mode=0620 devpts "$root/dev/pts"
ln -sf pts/ptmx "$root/dev/ptmx"
mount -t tmpfs -o mode=1777,nosuid,nodev tmpfs "$root/dev/shm"

echo "== $suite: copying the sources"
mkdir -p "$root/src"
git ls-files -z --cached --others --exclude-standard | tar --null -T - -cf - | tar -C "$root/src" -xf -

# A clean environment: nothing of the host's display, bus or locale leaks in.
chroot "$root" /usr/bin/env -i HOME=/root TERM="${TERM:-dumb}" LANG=C.UTF-8 \
  PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
  bash -euo pipefail -c "
    cd /src
    echo '== $suite: installing the dependencies'
    bash scripts/install-deps.sh >/tmp/install-deps.log 2>&1 || { tail -n 30 /tmp/install-deps.log; exit 1; }
    echo '== $suite: building and testing the release suite'
    cmake --preset release -DVM_WERROR=ON
    cmake --build --preset release -j $jobs
    cmake --build --preset release --target package
    ctest --preset release -j $jobs
  "
