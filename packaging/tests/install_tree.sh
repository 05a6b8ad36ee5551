#!/usr/bin/env bash
# Installs the build twice, into a prefix of its own and, as the package
# does, into a staging root with the prefix /usr, and checks that exactly the
# suite's files are installed: each program's executable, desktop entry, icon,
# metainfo and manual pages (English and Russian), and the package's
# copyright, changelog and lintian overrides.
# A library, header or test program installed by some target, or a file
# installed to an absolute path outside the prefix, fails the check.
#
# Usage: install_tree.sh BUILD_DIR WORK_DIR EXECUTABLE:ID...
# Leaves WORK_DIR/prefix and WORK_DIR/destdir for the checks that follow.
set -euo pipefail

me=install_tree
fail() {
  echo "$me: FAIL: $*" >&2
  exit 1
}
(($# >= 3)) || {
  echo "usage: $me BUILD_DIR WORK_DIR EXECUTABLE:ID..." >&2
  exit 2
}
build=$1 work=$2
shift 2

rm -rf "$work"
mkdir -p "$work"
# The staging root first: a file given an absolute destination lands there,
# not in the real root, and stops the check before the install into the prefix.
DESTDIR="$work/destdir" cmake --install "$build" --prefix /usr >"$work/install.log"
outside=$(cd "$work/destdir" && find . -mindepth 1 -maxdepth 1 ! -name usr)
[[ -z "$outside" ]] || fail "installed outside the prefix: $outside"
cmake --install "$build" --prefix "$work/prefix" >>"$work/install.log"

expected=(share/doc/quizsuite/copyright share/doc/quizsuite/changelog.gz
  share/lintian/overrides/quizsuite)
executables=()
for program; do
  [[ "$program" == ?*:?* ]] || fail "not EXECUTABLE:ID: $program"
  exe=${program%%:*} id=${program#*:}
  executables+=("bin/$exe")
  expected+=("bin/$exe" "share/applications/$id.desktop"
    "share/icons/hicolor/scalable/apps/$id.svg" "share/metainfo/$id.metainfo.xml"
    "share/man/man1/$exe.1.gz" "share/man/ru/man1/$exe.1.gz")
done

listing() {
  (cd "$1" && find . ! -type d -printf '%P\n' | LC_ALL=C sort)
}
want=$(printf '%s\n' "${expected[@]}" | LC_ALL=C sort)
for tree in "$work/prefix" "$work/destdir/usr"; do
  if ! diff_out=$(diff <(echo "$want") <(listing "$tree")); then
    fail "$tree holds other files than the suite's (< missing, > stray):"$'\n'"$diff_out"
  fi
  while IFS= read -r file; do
    mode=$(stat -c %a "$tree/$file")
    want_mode=644
    [[ " ${executables[*]} " == *" $file "* ]] && want_mode=755
    [[ "$mode" == "$want_mode" ]] || fail "$tree/$file has mode $mode, not $want_mode"
  done <<<"$want"
done

# The programs must run from where they are installed: ELF executables that
# find every library in the system's own directories.
for exe in "${executables[@]}"; do
  path="$work/prefix/$exe"
  [[ "$(file -b --mime-type "$path")" == application/x-*executable ]] ||
    fail "$path is not an executable: $(file -b "$path")"
  if search_path=$(readelf -d "$path" | grep -E 'R(UN)?PATH'); then
    fail "$path keeps a library search path: $search_path"
  fi
done
echo "$me: ${#expected[@]} files in $work/prefix and in $work/destdir/usr, as expected"
