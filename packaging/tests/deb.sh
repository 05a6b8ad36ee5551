#!/usr/bin/env bash
# Builds the suite's Debian package with CPack and checks it as a newcomer
# will meet it: lintian, pedantic and with its information tags, reports
# nothing but the one override the package ships; every program is hardened
# as the build's flags, Debian's, harden it; the control fields name the suite,
# its section and version, the libraries the executables need and the fonts,
# plugins and translation they load; apt can install it here, and on a machine
# without the packages that hold those run-time files, installing it without
# the recommended packages brings each of them; and it holds exactly the tree
# that `cmake --install` puts under /usr, every entry owned by root.
#
# Usage: deb.sh BUILD_DIR WORK_DIR STAGING_ROOT VERSION debian COMPILER FLAG...
#        deb.sh BUILD_DIR WORK_DIR STAGING_ROOT VERSION other
#   STAGING_ROOT: the build installed with DESTDIR=STAGING_ROOT and prefix /usr
#   debian COMPILER FLAG...: the build has Debian's flags (QUIZ_DEBIAN_BUILDFLAGS),
#     these, given to that C++ compiler;
#   other: it has not (the sanitizers' Debug build), and its package is checked
#     for everything but its hardening
set -euo pipefail

me=deb
fail() {
  echo "$me: FAIL: $*" >&2
  exit 1
}
{ (($# >= 7)) && [[ "$5" == debian ]]; } || { (($# == 5)) && [[ "$5" == other ]]; } || {
  echo "usage: $me BUILD_DIR WORK_DIR STAGING_ROOT VERSION debian COMPILER FLAG... | other" >&2
  exit 2
}
build=$1 work=$2 root=$3 version=$4 flags=$5
compile=("${@:6}")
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
# lintian fails the metainfo for any warning of appstreamcli, AppStream 1.0's
# url-homepage-missing too, which the suite, having no homepage, must show;
# the tag is let through when that is all appstreamcli finds in the package.
appstream_tag='^W: quizsuite: appstream-metadata-validation-failed '
if grep -qE "$appstream_tag" <<<"$tags"; then
  dpkg-deb -x "$deb" "$work/appstream"
  appstream=$("$(dirname "${BASH_SOURCE[0]}")/appstream.sh" validate-tree "$work/appstream") ||
    fail "lintian: the package's AppStream metainfo is not valid"
  [[ "$appstream" == *url-homepage-missing* ]] || fail "lintian fails the metainfo that appstreamcli passes"
  echo "$appstream"
  tags=$(grep -vE "$appstream_tag" <<<"$tags") || true
fi
override='^O: quizsuite: file-name-in-PATH-is-not-ASCII \[usr/bin/[^/]+\]$'
if [[ "$(grep -cE "$override" <<<"$tags")" != 1 ]] || grep -vqE "$override" <<<"$tags"; then
  fail "lintian reports more or less than the one override:"$'\n'"$tags"$'\n'"$(cat "$work/lintian.stderr")"
fi

# --- hardening -----------------------------------------------------------------
# Control-flow protection (-fcf-protection, in Debian 13's amd64 flags, not in
# 12's) and branch protection (arm64's -mbranch-protection; only Debian 13's
# hardening-check knows it) show in a program only when the flags and the C
# library's start files both carry them: Debian 13's glibc start files lack
# the CET note, so no amd64 program linked there has it. An empty program that
# the build's compiler links with the build's flags shows what this release
# gives; the suite's programs are asked for that, and for all the rest always.
if [[ "$flags" == debian ]]; then
  dpkg-deb -x "$deb" "$work/unpacked"
  programs=("$work"/unpacked/usr/bin/*)
  [[ -f "${programs[0]}" ]] || fail "no programs in usr/bin"
  echo 'int main() { return 0; }' >"$work/probe.cpp"
  "${compile[@]}" -O2 "$work/probe.cpp" -o "$work/probe" 2>"$work/probe.log" ||
    fail "the build's flags link no empty program:"$'\n'"$(cat "$work/probe.log")"
  probe=$(hardening-check "$work/probe" 2>&1) || true
  unasked=()
  grep -q '^ Control flow integrity: yes' <<<"$probe" || unasked+=(--nocfprotection)
  if [[ "$(hardening-check --help 2>&1)" == *--nobranchprotection* ]]; then
    grep -q '^ Branch Protection: yes' <<<"$probe" || unasked+=(--nobranchprotection)
  fi
  echo "$me: hardening-check ${unasked[*]}"
  hardening=$(hardening-check "${unasked[@]}" "${programs[@]}" 2>&1) ||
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
for package in fonts-urw-base35 qt6-translations-l10n qt6-wayland libqt6widgets6 libc6; do
  [[ ", $depends," =~ ,\ ${package}[\ ,] ]] || fail "Depends lacks $package: $depends"
done
echo "$me: Depends: $depends"

# apt resolves the package's dependencies as `apt install ./file.deb` will.
simulated=$(apt-get install --simulate -q "$deb" 2>&1) || fail "apt-get cannot install it:"$'\n'"$simulated"
grep -qE "^Inst quizsuite |quizsuite is already the newest version" <<<"$simulated" ||
  fail "apt-get would not install quizsuite:"$'\n'"$simulated"

# --- what no linker records, on a machine without it ----------------------------
# The files the programs open at run time come to a lab machine through the
# package's Depends alone, with or without its recommended packages. Each is
# found by its owner on this machine, whatever the release names it; apt,
# resolving the package for a machine with nothing installed and without
# recommends, must bring one of its owners.
runtime_files=(
  '*/qt6/plugins/platforms/libqwayland-generic.so' # a Wayland desktop without XWayland
  '*/qt6/translations/qtbase_ru.qm'              # Qt's own texts in Russian
  '*/LiberationSans-Regular.ttf'                 # for "MS Sans Serif"
  '*/P052-Roman.t1'                              # for "Palatino Linotype"
)
resolved=$(apt-get install --simulate --no-install-recommends -o Dir::State::status=/dev/null "$deb" 2>&1) ||
  fail "apt-get cannot install it on an empty machine:"$'\n'"$resolved"
brought=" $(awk '$1 == "Inst" { printf "%s ", $2 }' <<<"$resolved")"
for pattern in "${runtime_files[@]}"; do
  owners=$(dpkg -S "$pattern" 2>/dev/null | sed 's/: .*//; s/, /\n/g; s/:[a-z0-9]*$//' | sort -u) ||
    fail "no package of this machine holds $pattern: is packages.txt installed?"
  found=""
  for owner in $owners; do
    [[ "$brought" != *" $owner "* ]] || found=$owner
  done
  [[ -n "$found" ]] || fail "installing it without recommends brings none of $(echo $owners), which hold $pattern"
  echo "$me: installing it brings $found ($pattern)"
done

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
