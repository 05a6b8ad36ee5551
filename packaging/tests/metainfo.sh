#!/usr/bin/env bash
# Checks the installed AppStream metainfo: appstreamcli, pedantic and without
# the network, reports nothing for each file nor for the installed tree but
# the missing homepage (appstream.sh), and each file names its own id, its
# desktop entry, its executable and the project's version as its newest
# release.
#
# Usage: metainfo.sh PREFIX STAGING_ROOT VERSION
#   STAGING_ROOT holds the same files under usr/, as the package installs them
set -euo pipefail

me=metainfo
fail() {
  echo "$me: FAIL: $*" >&2
  exit 1
}
(($# == 3)) || {
  echo "usage: $me PREFIX STAGING_ROOT VERSION" >&2
  exit 2
}
prefix=$1 root=$2 version=$3
export LC_ALL=C.UTF-8

validate() {
  "$(dirname "${BASH_SOURCE[0]}")/appstream.sh" "$@" || fail "appstreamcli $* reports an issue"
}

files=("$prefix"/share/metainfo/*.metainfo.xml)
[[ -e "${files[0]}" ]] || fail "no metainfo in $prefix/share/metainfo"
for file in "${files[@]}"; do
  validate validate "$file"
  id=$(basename "$file" .metainfo.xml)
  read -r got_id launchable binary release < <(/usr/bin/python3 - "$file" <<'PY'
import sys
import xml.etree.ElementTree as tree

component = tree.parse(sys.argv[1]).getroot()
print(component.findtext("id"), component.findtext("launchable[@type='desktop-id']"),
      component.findtext("provides/binary"), component.find("releases/release").get("version"))
PY
  )
  [[ "$got_id" == "$id" ]] || fail "$file: id $got_id, not its file name's $id"
  [[ "$launchable" == "$id.desktop" ]] || fail "$file: launches $launchable, not $id.desktop"
  [[ -f "$prefix/share/applications/$launchable" ]] || fail "$file: no desktop entry $launchable"
  [[ -x "$prefix/bin/$binary" ]] || fail "$file: provides $binary, which is not installed"
  [[ "$release" == "$version" ]] || fail "$file: newest release $release, the project is $version"
  echo "$me: $id: valid, release $release"
done
validate validate-tree "$root"
echo "$me: the installed tree in $root is valid"
