#!/usr/bin/env bash
# Checks the installed desktop entries: desktop-file-validate has nothing to
# say, each entry carries the keys a menu and a Russian pupil need, and its
# Exec and Icon name what is installed beside it.
#
# Usage: desktop_entries.sh PREFIX
set -euo pipefail

me=desktop_entries
fail() {
  echo "$me: FAIL: $*" >&2
  exit 1
}
prefix=${1:?usage: desktop_entries.sh PREFIX}
export LC_ALL=C.UTF-8

# The value of KEY in the entry's one group, exactly as written.
value() {
  awk -v key="$2" 'index($0, key "=") == 1 { print substr($0, length(key) + 2); exit }' "$1"
}

entries=("$prefix"/share/applications/*.desktop)
[[ -e "${entries[0]}" ]] || fail "no desktop entries in $prefix/share/applications"
for entry in "${entries[@]}"; do
  id=$(basename "$entry" .desktop)
  said=$(desktop-file-validate "$entry" 2>&1) || fail "$entry:"$'\n'"$said"
  [[ -z "$said" ]] || fail "desktop-file-validate on $entry:"$'\n'"$said"

  for key in Name 'Name[ru]' Comment 'Comment[ru]' Exec Icon Categories Keywords 'Keywords[ru]'; do
    [[ -n "$(value "$entry" "$key")" ]] || fail "$entry: no $key"
  done
  for key in 'Name[ru]' 'Comment[ru]' 'Keywords[ru]'; do
    value "$entry" "$key" | grep -qP '\p{Cyrillic}' || fail "$entry: $key is not Russian"
  done
  for pair in Type=Application Terminal=false StartupNotify=true; do
    [[ "$(value "$entry" "${pair%%=*}")" == "${pair#*=}" ]] || fail "$entry: $pair expected"
  done
  categories=$(value "$entry" Categories)
  [[ "$categories" =~ ^Education\;(Math|Biology|ComputerScience)\;$ ]] ||
    fail "$entry: Categories=$categories is not Education and one subject"

  exec_line=$(value "$entry" Exec)
  [[ -x "$prefix/bin/$exec_line" && -f "$prefix/bin/$exec_line" ]] ||
    fail "$entry: Exec=$exec_line is not an installed executable"
  [[ "$(value "$entry" Icon)" == "$id" ]] || fail "$entry: Icon is not its id $id"
  [[ -f "$prefix/share/icons/hicolor/scalable/apps/$id.svg" ]] || fail "$entry: no icon $id.svg"
  echo "$me: $id: valid, starts $exec_line"
done
