#!/usr/bin/env bash
# appstream.sh validate FILE | validate-tree ROOT: appstreamcli, pedantic and
# without the network, must report nothing, with one exception: the suite has
# no homepage, and AppStream 1.0 warns of a metainfo without one
# (url-homepage-missing, an issue its validator lets a project demote). That
# one is let through by name and said on stdout; any other issue fails.
set -euo pipefail

me=appstream
(($# == 2)) && [[ "$1" == validate || "$1" == validate-tree ]] || {
  echo "usage: $me validate FILE | validate-tree ROOT" >&2
  exit 2
}
export LC_ALL=C.UTF-8
status=0
said=$(appstreamcli "$1" --no-net --pedantic --explain "$2" 2>&1) || status=$?
homepage='^ *W: [^ ]+: url-homepage-missing$'
issues=$(grep -E '^ *[EWIP]: ' <<<"$said" | grep -vE "$homepage") || true
lacking=$(grep -cE "$homepage" <<<"$said") || true
# A failed run with nothing but the homepage reported is that warning's doing.
if [[ -n "$issues" ]] || ((status != 0 && lacking == 0)); then
  echo "$me: FAIL: appstreamcli $1 $2:"$'\n'"$said" >&2
  exit 1
fi
((lacking == 0)) || echo "$me: $2: no homepage (url-homepage-missing), as the suite has none"
