#!/usr/bin/env bash
# Puts the suite's Debian package into a signed apt repository for a school's
# lab, made with Debian's own tools: apt-ftparchive writes the indexes, gpg
# signs the Release file (InRelease and Release.gpg). Run it again with a new
# version of the package and the lab machines see the upgrade; the versions
# put in before stay in the pool.
#
# The signing key is the school's own, made here on first use and kept in a
# gpg home of its own outside the repository (--gnupg-home, or
# ~/.local/share/quizsuite-lab/gnupg), or one the administrator names with
# --key from their own gpg home. Only its public part goes into the
# repository: quizsuite-lab.gpg, with quizsuite-lab.sources, the entry a lab
# machine puts into /etc/apt/sources.list.d/ (Signed-By: that key).
#
# Usage: scripts/lab_repository.sh [--uri URI] [--key KEY] [--gnupg-home DIR]
#                                  [--keyring PATH] REPOSITORY [PACKAGE.deb...]
#   REPOSITORY      the repository's folder, made if missing
#   PACKAGE.deb     default: build-package/quizsuite_*.deb, made by
#                   `cmake --workflow --preset package`
#   --uri URI       where the lab machines find the folder: http://server/quizsuite
#                   when a web server serves it, file:/mnt/quizsuite when they
#                   mount it (default: file: and the folder's own path)
#   --key KEY       sign with this key (a fingerprint, key id or user id) of the
#                   gpg home: --gnupg-home, else GNUPGHOME or ~/.gnupg
#   --gnupg-home DIR  the gpg home of the school's key (default
#                   ${XDG_DATA_HOME:-~/.local/share}/quizsuite-lab/gnupg)
#   --keyring PATH  where a lab machine keeps the public key, for Signed-By
#                   (default /etc/apt/keyrings/quizsuite-lab.gpg)
set -euo pipefail

me=lab_repository
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
fail() {
  echo "$me: $*" >&2
  exit 1
}
usage() {
  sed -n '/^# Usage:/,/^set -euo/p' "${BASH_SOURCE[0]}" | sed '$d; s/^# \{0,1\}//' >&2
  exit 2
}

# The repository's one suite and component, as the .sources entry names them.
suite=lab component=main
uri="" key="" gnupg_home="" keyring=/etc/apt/keyrings/quizsuite-lab.gpg
while (($#)); do
  case "$1" in
    --uri | --key | --gnupg-home | --keyring)
      (($# >= 2)) || usage
      case "$1" in
        --uri) uri=$2 ;;
        --key) key=$2 ;;
        --gnupg-home) gnupg_home=$2 ;;
        --keyring) keyring=$2 ;;
      esac
      shift 2
      ;;
    -h | --help) usage ;;
    -*) usage ;;
    *) break ;;
  esac
done
(($# >= 1)) || usage
repository=$1
shift
packages=("$@")
if ((${#packages[@]} == 0)); then
  packages=("$root"/build-package/quizsuite_*.deb)
  [[ -f "${packages[0]}" ]] ||
    fail "no package in $root/build-package: make it with cmake --workflow --preset package"
fi

for tool in dpkg-deb:dpkg apt-ftparchive:apt-utils gpg:gnupg gzip:gzip; do
  command -v "${tool%%:*}" >/dev/null || fail "${tool%%:*} is missing: install ${tool#*:} (scripts/setup.sh)"
done
mkdir -p "$repository"
repository=$(cd "$repository" && pwd)
uri=${uri:-file:$repository}
[[ "$uri" =~ ^(https?|file): ]] || fail "--uri must start with http:, https: or file:, not $uri"

# --- the signing key -----------------------------------------------------------
inside_repository() {
  local path
  path=$(realpath -m "$1")
  [[ "$path/" == "$repository/"* ]]
}
school_key=false
if [[ -n "$key" ]]; then
  gpg_home=${gnupg_home:-${GNUPGHOME:-$HOME/.gnupg}}
else
  school_key=true
  gpg_home=${gnupg_home:-${XDG_DATA_HOME:-$HOME/.local/share}/quizsuite-lab/gnupg}
fi
! inside_repository "$gpg_home" ||
  fail "the gpg home $gpg_home lies inside the repository, where every lab machine could read its secret key"
gpg=(gpg --homedir "$gpg_home")

secret_fingerprints() {
  "${gpg[@]}" --batch --with-colons --list-secret-keys "$@" 2>/dev/null |
    awk -F: '$1 == "sec" { want = 1 } $1 == "fpr" && want { print $10; want = 0 }'
}
if $school_key; then
  if [[ ! -d "$gpg_home" ]]; then
    mkdir -p "$gpg_home"
    chmod 700 "$gpg_home"
  fi
  mapfile -t found < <(secret_fingerprints)
  if ((${#found[@]} == 0)); then
    # No passphrase: the key signs unattended on the school's server, and the
    # folder that holds it is its owner's alone. No expiry: a lab whose key ran
    # out would refuse every update without saying why to its pupils.
    echo "$me: making the school's signing key in $gpg_home" >&2
    "${gpg[@]}" --batch --passphrase '' --quick-generate-key \
      "quizsuite lab repository ($(hostname))" ed25519 sign never
    mapfile -t found < <(secret_fingerprints)
  fi
  ((${#found[@]} == 1)) ||
    fail "$gpg_home holds ${#found[@]} secret keys, not one: name the one to sign with by --key"
else
  mapfile -t found < <(secret_fingerprints "$key")
  ((${#found[@]} == 1)) ||
    fail "the gpg home $gpg_home has ${#found[@]} secret keys for $key, not one"
fi
fingerprint=${found[0]}

# --- the packages into the pool ------------------------------------------------
architectures=()
for deb in "${packages[@]}"; do
  [[ -f "$deb" ]] || fail "no package $deb"
  name=$(dpkg-deb -f "$deb" Package) version=$(dpkg-deb -f "$deb" Version)
  architecture=$(dpkg-deb -f "$deb" Architecture)
  [[ -n "$name" && -n "$version" && -n "$architecture" ]] || fail "$deb is no Debian package"
  # The pool's usual place: pool/COMPONENT/FIRST LETTER/NAME/NAME_VERSION_ARCH.deb,
  # the version without its epoch.
  folder="$repository/pool/$component/${name:0:1}/$name"
  pooled="$folder/${name}_${version#*:}_$architecture.deb"
  if [[ -e "$pooled" ]]; then
    # Machines that fetched the first would refuse the second as corrupt.
    cmp -s "$deb" "$pooled" ||
      fail "the repository holds another $name $version for $architecture: a changed package needs a new version (packaging/changelog)"
  else
    mkdir -p "$folder"
    cp "$deb" "$pooled.new"
    chmod 644 "$pooled.new"
    mv "$pooled.new" "$pooled"
  fi
  [[ "$architecture" == all || " ${architectures[*]} " == *" $architecture "* ]] ||
    architectures+=("$architecture")
done
((${#architectures[@]})) || architectures=("$(dpkg --print-architecture)")

# --- indexes and the signed Release, swapped in whole --------------------------
new="$repository/.dists.new"
rm -rf "$new"
trap 'rm -rf "$new"' EXIT
for architecture in "${architectures[@]}"; do
  index="$new/$suite/$component/binary-$architecture"
  mkdir -p "$index"
  (cd "$repository" && apt-ftparchive --arch "$architecture" packages "pool/$component") >"$index/Packages"
  gzip -9nk "$index/Packages"
done
# No Valid-Until: a lab switched off over the holidays must still update.
(cd "$new/$suite" && apt-ftparchive \
  -o APT::FTPArchive::Release::Origin="quizsuite lab" \
  -o APT::FTPArchive::Release::Label="quizsuite" \
  -o APT::FTPArchive::Release::Suite="$suite" \
  -o APT::FTPArchive::Release::Codename="$suite" \
  -o APT::FTPArchive::Release::Architectures="${architectures[*]}" \
  -o APT::FTPArchive::Release::Components="$component" \
  -o APT::FTPArchive::Release::Description="The school lab's quizsuite packages" \
  release .) >"$new/Release"
mv "$new/Release" "$new/$suite/Release"
sign=("${gpg[@]}" --local-user "$fingerprint!" --digest-algo SHA512)
"${sign[@]}" --clearsign --output "$new/$suite/InRelease" "$new/$suite/Release"
"${sign[@]}" --armor --detach-sign --output "$new/$suite/Release.gpg" "$new/$suite/Release"
if $school_key; then
  # The agent that signed holds the key unlocked: it goes with the run.
  gpgconf --homedir "$gpg_home" --kill gpg-agent 2>/dev/null || true
fi

mkdir -p "$repository/dists"
rm -rf "$repository/dists/$suite.old"
[[ ! -d "$repository/dists/$suite" ]] || mv "$repository/dists/$suite" "$repository/dists/$suite.old"
mv "$new/$suite" "$repository/dists/$suite"
rm -rf "$repository/dists/$suite.old" "$new"

# --- what a lab machine needs --------------------------------------------------
"${gpg[@]}" --export --export-options export-minimal "$fingerprint" >"$repository/quizsuite-lab.gpg.new"
mv "$repository/quizsuite-lab.gpg.new" "$repository/quizsuite-lab.gpg"
cat >"$repository/quizsuite-lab.sources.new" <<EOF
# The school lab's quizsuite repository, signed by the key $fingerprint.
# Goes into /etc/apt/sources.list.d/, with the key quizsuite-lab.gpg at
# $keyring.
Types: deb
URIs: $uri
Suites: $suite
Components: $component
Signed-By: $keyring
EOF
mv "$repository/quizsuite-lab.sources.new" "$repository/quizsuite-lab.sources"
chmod 644 "$repository/quizsuite-lab.gpg" "$repository/quizsuite-lab.sources"

echo "$me: $repository signed by $fingerprint for $uri; it holds:"
(cd "$repository" && find pool -name '*.deb' | LC_ALL=C sort | sed 's/^/  /')
cat <<EOF
On each lab machine, as root, with the two files of the repository's folder:
  install -D -m 644 quizsuite-lab.gpg $keyring
  install -m 644 quizsuite-lab.sources /etc/apt/sources.list.d/
  apt update && apt install quizsuite
EOF
