#!/usr/bin/env bash
# Builds the suite's Debian package with CPack and checks it as a newcomer
# will meet it: lintian, pedantic and with its information tags, reports
# nothing but the one override the package ships; every program is hardened
# as Debian's build flags harden it; the control fields name the suite, its
# section and version, the libraries the executables need and the fonts,
# plugin and translation they load; apt can install it here; and it holds exactly the tree
# that `cmake --install` puts under /usr, every entry owned by root.
#
# Usage: deb.sh BUILD_DIR WORK_DIR STAGING_ROOT VERSION BUILD_FLAGS
#   STAGING_ROOT: the build installed with DESTDIR=STAGING_ROOT and prefix /usr
#   BUILD_FLAGS: debian when the build has Debian's flags (QUIZ_DEBIAN_BUILDFLAGS),
#     other when it has not (the sanitizers' Debug build): its package is
#     then checked for everything but its hardening
set -euo pipefail

me=deb
fail() {
  echo "$me: FAIL: $*" >&2
  exit 1
}
(($# == 5)) && [[ "$5" == debian || "$5" == other ]] || {
  echo "usage: $me BUILD_DIR WORK_DIR STAGING_ROOT VERSION debian|other" >&2
  exit 2
}
build=$1 work=$2 root=$3 version=$4 flags=$5
export LC_ALL=C.UTF-8

rm -rf "$work"
mkdir -p "$work"
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1 ||
  fail "cpack failed:"$'\n'"$(tail -n 30 "$work/cpack.log")"
deb="$work/quizsuite_${version}_$(dpkg --print-architecture).deb"
[[ -f "$deb" ]] || fail "no $deb; cpack made: $(ls "$work")"

# --- lintian -----------------------------------------------------------------
# Its status says nothing here: an override shown makes it 2.
lintian_out=$(lintian --pedantic --display-info --show-overrides "$deb" 2>"$work/lintian.stderr") || true
echo "$lintian_out"
tags=$(grep -E '^[A-Z]: ' <<<"$lintian_out" | grep -v '^N: ') || true
if [[ "$flags" == other ]]; then
  tags=$(grep -vE '^[A-Z]: quizsuite: hardening-' <<<"$tags") || true
fi
override='^O: quizsuite: file-name-in-PATH-is-not-ASCII \[usr/bin/[^/]+\]$'
if [[ "$(grep -cE "$override" <<<"$tags")" != 1 ]] || grep -vqE "$override" <<<"$tags"; then
  fail "lintian reports more or less than the one override:"$'\n'"$tags"$'\n'"$(cat "$work/lintian.stderr")"
fi

# --- hardening -----------------------------------------------------------------
# Debian 12's dpkg-buildflags turns on no control-flow protection
# (-fcf-protection), so hardening-check is not asked for it.
if [[ "$flags" == debian ]]; then
  dpkg-deb -x "$deb" "$work/unpacked"
  programs=("$work"/unpacked/usr/bin/*)
  [[ -f "${programs[0]}" ]] || fail "no programs in usr/bin"
  hardening=$(hardening-check --nocfprotection "${programs[@]}" 2>&1) ||
    fail "hardening-check finds a program not hardened:"$'\n'"$hardening"
  echo "$hardening"
else
  echo "$me: a build without Debian's flags: its hardening is not checked"
fi

# --- control fields ----------------------------------------------------------
field() {
  dpkg-deb -f "$deb" "$1"
}
for pair in Package=quizsuite "Version=$version" Section=education Priority=optional; do
  [[ "$(field "${pair%%=*}")" == "${pair#*=}" ]] || fail "${pair%%=*} is $(field "${pair%%=*}")"
done
[[ "$(field Maintainer)" =~ ^[^\<]+\ \<[^@\>]+@[^\>]+\>$ ]] || fail "Maintainer: $(field Maintainer)"
description=$(field Description)
(($(wc -l <<<"$description") >= 2)) || fail "Description has no long description: $description"
depends=$(field Depends)
for package in fonts-liberation2 fonts-urw-base35 libqt6svg6 qt6-translations-l10n libqt6widgets6 libc6; do
  [[ ", $depends," =~ ,\ $package[\ ,] ]] || fail "Depends lacks $package: $depends"
done
echo "$me: Depends: $depends"

# apt resolves the package's dependencies as `apt install ./file.deb` will.
simulated=$(apt-get install --simulate -q "$deb" 2>&1) || fail "apt-get cannot install it:"$'\n'"$simulated"
grep -qE "^Inst quizsuite |quizsuite is already the newest version" <<<"$simulated" ||
  fail "apt-get would not install quizsuite:"$'\n'"$simulated"

# --- contents ------------------------------------------------------------------
owners=$(dpkg-deb -c "$deb" | awk '{ print $2 }' | sort -u)
[[ "$owners" == root/root ]] || fail "entries owned by $owners"
in_deb=$(dpkg-deb -c "$deb" | awk '{ print substr($1, 1, 1), $6 }' |
  sed 's|/$||' | grep -v ' \.$' | LC_ALL=C sort)
in_tree=$(cd "$root" && find . -mindepth 1 -printf '%y ./%P\n' | sed 's/^f /- /' | LC_ALL=C sort)
if ! diff_out=$(diff <(echo "$in_tree") <(echo "$in_deb")); then
  fail "the package differs from the installed tree (< tree only, > package only):"$'\n'"$diff_out"
fi
echo "$me: $deb holds the $(wc -l <<<"$in_tree") entries of the installed tree"
