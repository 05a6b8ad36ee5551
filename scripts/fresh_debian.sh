#!/usr/bin/env bash
# scripts/fresh_debian.sh RELEASE [COMMAND]: runs COMMAND (./test unless given)
# in a clean clone of this checkout's committed HEAD inside a new minimal
# Debian system of RELEASE (bookworm, trixie, ...), as on a machine where
# nothing was installed by hand: whatever the suite needs must come from its
# own scripts/setup.sh. The minimal system (debootstrap --variant=minbase,
# with the release's updates and security sources) is made once into
# /var/tmp/quizsuite-debian-RELEASE and copied anew for every run; the copy is
# removed at the end. Packages apt downloads are kept between runs in
# /var/tmp/quizsuite-debian-RELEASE.archives, so a second run installs the
# same packages without fetching them again. The mirror is the host's own.
# Needs root; installs debootstrap on the host if it is missing. Exits with
# COMMAND's status.
set -euo pipefail

me=fresh_debian
(($# == 1 || $# == 2)) && [[ "$1" =~ ^[a-z]+$ ]] || {
  echo "usage: $me RELEASE [COMMAND]" >&2
  exit 2
}
release=$1 command=${2:-./test}
((EUID == 0)) || {
  echo "$me: needs root (it makes and enters a chroot)" >&2
  exit 2
}
top=$(git -C "$(dirname "${BASH_SOURCE[0]}")" rev-parse --show-toplevel)
commit=$(git -C "$top" rev-parse HEAD)
mirror=$(sed -n 's/^URIs: *//p' /etc/apt/sources.list.d/debian.sources 2>/dev/null | head -n 1 | cut -d' ' -f1)
[[ -n "$mirror" ]] || mirror=$(awk '$1 == "deb" { print $2; exit }' /etc/apt/sources.list 2>/dev/null)
[[ -n "$mirror" ]] || mirror=http://deb.debian.org/debian
base=/var/tmp/quizsuite-debian-$release
archives=$base.archives

# --- the minimal system, made once ------------------------------------------------
# Under a lock: two runs at once make it once; made aside and then renamed, so
# an interrupted debootstrap leaves no half system behind.
exec {lock}>"$base.lock"
flock "$lock"
if [[ ! -d "$base/etc" ]]; then
  if ! command -v debootstrap >/dev/null; then
    DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=300 install -y --no-install-recommends debootstrap
  fi
  echo "$me: making the minimal Debian $release system in $base (from $mirror)" >&2
  rm -rf --one-file-system "$base.new"
  debootstrap --variant=minbase "$release" "$base.new" "$mirror" >"$base.log" 2>&1 || {
    tail -n 20 "$base.log" >&2
    echo "$me: debootstrap of $release failed; its log: $base.log" >&2
    exit 1
  }
  {
    echo "deb $mirror $release main"
    echo "deb $mirror $release-updates main"
    echo "deb ${mirror%/debian}/debian-security $release-security main"
  } >"$base.new/etc/apt/sources.list"
  mv "$base.new" "$base"
fi
flock -u "$lock"
mkdir -p "$archives/partial"

# --- a copy of it for this run ------------------------------------------------------
run=$(mktemp -d "/var/tmp/quizsuite-run-$release.XXXXXX")
mounted=()
cleanup() {
  local i
  for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do
    umount "${mounted[i]}" 2>/dev/null || umount -l "${mounted[i]}" 2>/dev/null || true
  done
  rm -rf --one-file-system "$run"
}
trap cleanup EXIT
trap 'exit 130' INT TERM HUP
cp -a "$base/." "$run/"
cp /etc/resolv.conf "$run/etc/resolv.conf"
# dpkg's "unsafe I/O" (no fsync per file): the copy is thrown away anyway.
echo force-unsafe-io >"$run/etc/dpkg/dpkg.cfg.d/unsafe-io"
rm -f "$run/etc/apt/apt.conf.d/docker-clean"
for mount in proc dev var/cache/apt/archives; do
  case $mount in
  proc) mount -t proc proc "$run/proc" ;;
  dev) mount --bind /dev "$run/dev" ;;
  var/cache/apt/archives) mount --bind "$archives" "$run/var/cache/apt/archives" ;;
  esac
  mounted+=("$run/$mount")
done
git clone -q --no-hardlinks "$top" "$run/root/project"
git -C "$run/root/project" checkout -q --detach "$commit"

echo "$me: '$command' on $commit in a fresh Debian $release" >&2
SECONDS=0
status=0
chroot "$run" /usr/bin/env -i HOME=/root PATH=/usr/sbin:/usr/bin:/sbin:/bin LANG=C.UTF-8 \
  /bin/bash -c "cd /root/project && $command" || status=$?
echo "$me: '$command' in Debian $release exited $status after $SECONDS s" >&2
exit "$status"
