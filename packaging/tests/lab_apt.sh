#!/usr/bin/env bash
# The school lab's repository as a lab machine's apt meets it. The package is
# put into a signed repository in a temporary folder by
# scripts/lab_repository.sh, and apt, in a configuration of its own there
# (nothing of this machine's apt read or touched, no root needed), must:
# verify the signature on update and fetch the package, from a shared folder
# (file:) and over HTTP (a server on the loopback); refuse the repository
# unsigned, with its Release or index changed after signing, or signed by
# another key; and, once a later version is put in, see the upgrade. The
# signing key is the school's own, made on first use and used again after,
# or one the administrator names; its secret part never reaches the
# repository or the script's output.
#
# Usage: lab_apt.sh SOURCE_DIR PACKAGE_DIR VERSION
#   PACKAGE_DIR holds quizsuite_VERSION_ARCH.deb, this machine's architecture
set -euo pipefail

me=lab_apt
fail() {
  echo "$me: FAIL: $*" >&2
  exit 1
}
(($# == 3)) || {
  echo "usage: $me SOURCE_DIR PACKAGE_DIR VERSION" >&2
  exit 2
}
script="$1/scripts/lab_repository.sh"
deb=$(realpath "$2/quizsuite_${3}_$(dpkg --print-architecture).deb")
[[ -f "$deb" ]] || fail "no package $deb"
export LC_ALL=C.UTF-8

# A short path: gpg-agent's sockets live in the gpg homes below it.
work=$(mktemp -d "${TMPDIR:-/tmp}/lab-apt.XXXXXX")
server=""
cleanup() {
  [[ -z "$server" ]] || kill "$server" 2>/dev/null || true
  for home in "$work"/*gnupg*; do
    if [[ -d "$home" ]]; then gpgconf --homedir "$home" --kill gpg-agent 2>/dev/null || true; fi
  done
  rm -rf "$work"
}
trap cleanup EXIT
# Nothing of the user's own: their gpg home, keys and settings stay untouched.
export HOME="$work/home" GNUPGHOME="$work/admin-gnupg" XDG_DATA_HOME="$work/home/.local/share"
mkdir -p "$HOME" "$GNUPGHOME"
chmod 700 "$GNUPGHOME"
unset http_proxy https_proxy HTTP_PROXY HTTPS_PROXY no_proxy

name=$(dpkg-deb -f "$deb" Package) version=$(dpkg-deb -f "$deb" Version)
architecture=$(dpkg-deb -f "$deb" Architecture)
[[ "$name" == quizsuite ]] || fail "$deb holds $name, not quizsuite"
school_home="$work/school-gnupg"
keyring="$work/keyrings/quizsuite-lab.gpg"

# lab_repository ARGS...: the script, all it says kept in $work/runs.log; a
# failed run's words go to stderr too.
runs=0
lab_repository() {
  runs=$((runs + 1))
  local log="$work/run-$runs.log" status=0
  "$script" --keyring "$keyring" "$@" >"$log" 2>&1 || status=$?
  cat "$log" >>"$work/runs.log"
  ((status == 0)) || cat "$log" >&2
  return "$status"
}
secret_key() { # GNUPG_HOME [USER_ID]: the fingerprint of its (first) secret key
  gpg --homedir "$1" --with-colons --list-secret-keys "${@:2}" 2>/dev/null | awk -F: '$1 == "fpr" { print $10; exit }'
}
fingerprint_of() { # the key a public keyring holds
  gpg --homedir "$work/empty-gnupg" --batch --with-colons --import-options show-only --import "$1" 2>/dev/null |
    awk -F: '$1 == "fpr" { print $10; exit }'
}
mkdir -m 700 "$work/empty-gnupg"

# --- a lab machine's apt, private -----------------------------------------------
# APT_CONFIG is read before the configuration folders, so none of this
# machine's apt.conf.d (its hooks after an update included) is read; the
# other folders are this run's alone, and the packages taken as installed are
# this machine's, less quizsuite, as on a lab machine before the suite.
machine=0
new_machine() { # SOURCES_FILE: a lab machine with that entry and the key at $keyring
  machine=$((machine + 1))
  lab="$work/machine-$machine"
  mkdir -p "$lab"/etc/{apt.conf.d,preferences.d,sources.list.d,trusted.gpg.d} \
    "$lab"/state/lists/partial "$lab"/cache/archives/partial "$lab"/dpkg "$lab"/log
  apt_dirs=(-o Dir::State="$lab/state" -o Dir::State::status="$lab/dpkg/status" -o Dir::Cache="$lab/cache"
    -o Dir::Log="$lab/log")
  awk -v RS= -v ORS='\n\n' '!/(^|\n)Package: quizsuite\n/' /var/lib/dpkg/status >"$lab/dpkg/status"
  cp "$1" "$lab/etc/sources.list.d/quizsuite-lab.sources"
  cat >"$lab/apt.conf" <<EOF
Dir::Etc "$lab/etc";
Dir::Etc::main "apt.conf";
Dir::Etc::parts "apt.conf.d";
Dir::Etc::sourcelist "sources.list";
Dir::Etc::sourceparts "sources.list.d";
Dir::Etc::preferences "preferences";
Dir::Etc::preferencesparts "preferences.d";
Dir::Etc::trusted "trusted.gpg";
Dir::Etc::trustedparts "trusted.gpg.d";
Acquire::http::Proxy "DIRECT";
Acquire::Languages "none";
APT::Sandbox::User "$(id -un)";
EOF
}
lab_apt() { # apt-get on the current lab machine; prints what it said
  APT_CONFIG="$lab/apt.conf" apt-get "${apt_dirs[@]}" "$@" 2>&1
}
candidate() { # the version of quizsuite the current lab machine would install
  APT_CONFIG="$lab/apt.conf" apt-cache "${apt_dirs[@]}" policy quizsuite | awk '$1 == "Candidate:" { print $2 }'
}
# The lab machine takes the package as its administrator would: update, then
# fetch it. Over HTTP apt fetches it into its cache; from a file: folder it
# checks it and reads it in place. Either way the file must be the package.
update_and_fetch() { # WHAT DEB
  local said want uri fetched
  said=$(lab_apt update) || fail "$1: apt-get update failed:"$'\n'"$said"
  ! grep -qE '^(W|E|Err):' <<<"$said" || fail "$1: apt-get update complained:"$'\n'"$said"
  want=$(dpkg-deb -f "$2" Version)
  [[ "$(candidate)" == "$want" ]] || fail "$1: apt's candidate is $(candidate), not $want"
  uri=$(lab_apt install --print-uris --yes quizsuite | sed -n "s/^'\([^']*\)' ${name}_.*/\1/p")
  said=$(lab_apt install --download-only --yes quizsuite) || fail "$1: apt-get could not fetch quizsuite:"$'\n'"$said"
  grep -q "^Download complete and in download only mode" <<<"$said" || fail "$1: apt fetched nothing:"$'\n'"$said"
  fetched="$lab/cache/archives/${name}_${want}_$architecture.deb"
  [[ "$uri" != file:* ]] || fetched=${uri#file:}
  cmp -s "$2" "$fetched" || fail "$1: apt fetched $uri, no copy of $2"
  echo "$me: $1: apt verified the signature and fetched quizsuite $want from $uri"
}

# --- the school's key, made on first use ------------------------------------------
repo="$work/repo"
lab_repository --gnupg-home "$school_home" "$repo" "$deb" || fail "the first run failed"
fingerprint=$(fingerprint_of "$repo/quizsuite-lab.gpg")
[[ -n "$fingerprint" ]] || fail "no public key in $repo/quizsuite-lab.gpg"
[[ "$(secret_key "$school_home")" == "$fingerprint" ]] ||
  fail "the repository's key $fingerprint is not the one made in $school_home"
grep -q "^Signed-By: $keyring\$" "$repo/quizsuite-lab.sources" ||
  fail "the entry names no key at $keyring:"$'\n'"$(cat "$repo/quizsuite-lab.sources")"
grep -q "^URIs: file:$repo\$" "$repo/quizsuite-lab.sources" || fail "the entry is not for file:$repo"
mkdir -p "$(dirname "$keyring")"
cp "$repo/quizsuite-lab.gpg" "$keyring"
cp "$repo/quizsuite-lab.sources" "$work/file.sources"
new_machine "$work/file.sources"
update_and_fetch "shared folder (file:)" "$deb"

# --- the same repository over HTTP, the key used again ----------------------------
python3 -u -m http.server --bind 127.0.0.1 --directory "$repo" 0 >"$work/http.log" 2>&1 &
server=$!
port=""
for _ in $(seq 300); do
  port=$(sed -n 's/^Serving HTTP on .* port \([0-9]*\) .*/\1/p' "$work/http.log")
  [[ -n "$port" ]] && break
  kill -0 "$server" 2>/dev/null || fail "the HTTP server ended: $(cat "$work/http.log")"
  sleep 0.1
done
[[ -n "$port" ]] || fail "the HTTP server gave no port within 30 s"
lab_repository --gnupg-home "$school_home" --uri "http://127.0.0.1:$port/" "$repo" "$deb" ||
  fail "the second run failed"
[[ "$(fingerprint_of "$repo/quizsuite-lab.gpg")" == "$fingerprint" ]] || fail "the second run changed the key"
[[ "$(gpg --homedir "$school_home" --with-colons --list-secret-keys 2>/dev/null | grep -c '^sec:')" == 1 ]] ||
  fail "the second run made another key"
cp "$repo/quizsuite-lab.sources" "$work/http.sources"
new_machine "$work/http.sources"
update_and_fetch "web server (http:)" "$deb"

# --- repositories that must be refused --------------------------------------------
gpg --batch --passphrase '' --quick-generate-key "someone else" ed25519 sign never 2>/dev/null
stranger=$(secret_key "$GNUPGHOME" "someone else")
release="dists/lab/Release"
# How each copy is spoilt, run in the copy's folder.
spoil_unsigned() { rm dists/lab/InRelease dists/lab/Release.gpg; }
spoil_inrelease() { sed -i 's/^Origin: .*/Origin: someone else/' dists/lab/InRelease; }
spoil_release() {
  rm dists/lab/InRelease
  sed -i 's/^Origin: .*/Origin: someone else/' "$release"
}
spoil_index() {
  local index
  for index in dists/lab/main/binary-*/Packages; do
    sed -i 's/^Version: .*/Version: 99/' "$index"
    gzip -9nc "$index" >"$index.gz"
  done
}
spoil_stranger() {
  rm dists/lab/InRelease dists/lab/Release.gpg
  gpg --local-user "$stranger!" --clearsign --output dists/lab/InRelease "$release"
}
# What each copy is, how it is spoilt, and why apt must refuse it, in the
# words of the verifier apt runs: gpgv's status words (Debian 12) or sqv's
# messages (apt 3.0, Debian 13).
bad_signature="BADSIG|Message has been manipulated"
for case in "unsigned;spoil_unsigned;is not signed" \
  "InRelease changed after signing;spoil_inrelease;$bad_signature" \
  "Release changed after signing (no InRelease);spoil_release;$bad_signature" \
  "an index changed under a good signature;spoil_index;Hash Sum mismatch" \
  "signed by another key;spoil_stranger;NO_PUBKEY|Missing key"; do
  IFS=';' read -r what spoil reason <<<"$case"
  copy="$work/spoilt"
  rm -rf "$copy"
  cp -a "$repo" "$copy"
  (cd "$copy" && "$spoil")
  sed "s|^URIs: .*|URIs: file:$copy|" "$work/file.sources" >"$work/spoilt.sources"
  new_machine "$work/spoilt.sources"
  updated=$(lab_apt update) && fail "$what: apt-get update took it:"$'\n'"$updated"
  grep -qE "$reason" <<<"$updated" || fail "$what: apt did not refuse it for '$reason':"$'\n'"$updated"
  [[ "$(candidate)" == "(none)" || -z "$(candidate)" ]] ||
    fail "$what: apt offers quizsuite $(candidate) from it"
  said=$(lab_apt install --download-only --yes quizsuite) && fail "$what: apt fetched quizsuite:"$'\n'"$said"
  echo "$me: $what: refused: $(grep -m1 -E "$reason" <<<"$updated" | cut -c1-200)"
done

# --- a key the administrator names ----------------------------------------------------
gpg --batch --passphrase '' --quick-generate-key "the school's administrator" ed25519 sign never 2>/dev/null
admin=$(secret_key "$GNUPGHOME" "the school's administrator")
lab_repository --key "$admin" "$work/repo-named" "$deb" || fail "the run with --key failed"
[[ "$(fingerprint_of "$work/repo-named/quizsuite-lab.gpg")" == "$admin" ]] ||
  fail "the repository's key is not the one named"
[[ ! -e "$XDG_DATA_HOME/quizsuite-lab" ]] || fail "a school key was made though one was named"
cp "$work/repo-named/quizsuite-lab.gpg" "$keyring"
new_machine "$work/repo-named/quizsuite-lab.sources"
update_and_fetch "the administrator's key" "$deb"
cp "$repo/quizsuite-lab.gpg" "$keyring"

# --- no secret where it must not be ------------------------------------------------------
if lab_repository --gnupg-home "$repo/keys" "$repo" "$deb" 2>/dev/null; then
  fail "the script took a gpg home inside the repository"
fi
[[ ! -e "$repo/keys" ]] || fail "the refused run left $repo/keys"
while IFS= read -r -d '' file; do
  if gpg --list-packets "$file" 2>/dev/null | grep -qi "secret key packet"; then
    fail "$file holds a secret key"
  fi
done < <(find "$work"/repo* -type f -print0)
! grep -qiE "PRIVATE KEY|secret key packet" "$work/runs.log" || fail "the script's output shows a secret key"
echo "$me: no secret key in the repositories or in the script's output"

# --- a later version reaches the lab as an upgrade ----------------------------------------
later="$version.1"
mkdir "$work/unpacked"
dpkg-deb -R "$deb" "$work/unpacked/tree"
sed -i "s/^Version: .*/Version: $later/" "$work/unpacked/tree/DEBIAN/control"
dpkg-deb --root-owner-group -b "$work/unpacked/tree" "$work/${name}_${later}_$architecture.deb" >/dev/null
new_machine "$work/file.sources"
# The lab machine has the first version installed, as dpkg records it.
{
  dpkg-deb -f "$deb" | sed '/^Package:/a Status: install ok installed'
  echo
} >>"$lab/dpkg/status"
said=$(lab_apt update) || fail "update before the upgrade failed:"$'\n'"$said"
said=$(lab_apt --simulate upgrade)
! grep -q '^Inst quizsuite' <<<"$said" || fail "apt upgrades quizsuite before a later version is in:"$'\n'"$said"
lab_repository --gnupg-home "$school_home" "$repo" "$work/${name}_${later}_$architecture.deb" ||
  fail "putting in $later failed"
[[ "$(fingerprint_of "$repo/quizsuite-lab.gpg")" == "$fingerprint" ]] || fail "putting in $later changed the key"
said=$(lab_apt update) || fail "update after $later went in failed:"$'\n'"$said"
said=$(lab_apt --simulate upgrade)
grep -q "^Inst quizsuite \[$version\] ($later " <<<"$said" ||
  fail "apt does not upgrade quizsuite $version to $later:"$'\n'"$said"
said=$(lab_apt upgrade --download-only --yes) || fail "apt-get upgrade could not fetch $later:"$'\n'"$said"
grep -q "^Get:.* $name $architecture $later " <<<"$said" || fail "apt-get upgrade fetched no $later:"$'\n'"$said"
[[ -f "$repo/pool/main/q/quizsuite/${name}_${version}_$architecture.deb" ]] || fail "$version left the pool"
echo "$me: with $version installed, apt upgrades to $later once it is put in"

# A changed package under a version the repository has is refused: machines
# that fetched the first would take the second for corrupt.
sed -i "s/^Description: .*/Description: changed/" "$work/unpacked/tree/DEBIAN/control"
dpkg-deb --root-owner-group -b "$work/unpacked/tree" "$work/changed.deb" >/dev/null
if lab_repository --gnupg-home "$school_home" "$repo" "$work/changed.deb" 2>/dev/null; then
  fail "the script took a changed package under the version $later"
fi
echo "$me: PASS"
