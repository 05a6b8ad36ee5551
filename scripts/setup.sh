#!/usr/bin/env bash
# Installs the Debian packages of packages.txt that are not installed yet.
# Touches apt only when something is missing, so a ready machine pays nothing.
# A line "a | b" names one package by the names of several releases: the first
# that this release's apt can install is the one meant.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
list="$root/packages.txt"

installed() {
  [[ "$(dpkg-query -W -f='${db:Status-Status}' "$1" 2>/dev/null)" == installed ]]
}

# The first of the names that apt has a candidate for; fails when none has
# one, as before the first `apt-get update` of a new system.
first_available() {
  local name candidate
  for name in "$@"; do
    candidate=$(apt-cache policy "$name" 2>/dev/null | sed -n 's/^ *Candidate: //p')
    if [[ -n "$candidate" && "$candidate" != "(none)" ]]; then
      echo "$name"
      return 0
    fi
  done
  return 1
}

missing=()
unresolved=()
while IFS= read -r line; do
  line=${line%%#*}
  read -r -a names <<<"${line//|/ }"
  ((${#names[@]})) || continue
  if ((${#names[@]} == 1)); then
    installed "${names[0]}" || missing+=("${names[0]}")
  elif package=$(first_available "${names[@]}"); then
    installed "$package" || missing+=("$package")
  else
    unresolved+=("${names[*]}")
  fi
done <"$list"

if ((${#missing[@]} + ${#unresolved[@]} == 0)); then
  exit 0
fi
as_root=()
if ((EUID != 0)); then
  if ! command -v sudo >/dev/null; then
    echo "setup: not root and no sudo; install these packages first: ${missing[*]} ${unresolved[*]}" >&2
    exit 1
  fi
  as_root=(sudo)
fi
apt_get=("${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=300)
"${apt_get[@]}" update
for alternatives in "${unresolved[@]}"; do
  read -r -a names <<<"$alternatives"
  package=$(first_available "${names[@]}") || {
    echo "setup: this release's apt has none of: ${names[*]}" >&2
    exit 1
  }
  installed "$package" || missing+=("$package")
done
if ((${#missing[@]})); then
  echo "setup: installing ${missing[*]}" >&2
  "${apt_get[@]}" install -y --no-install-recommends "${missing[@]}"
fi
