#!/usr/bin/env bash
# Runs one fuzz target for as long as asked, from its seeds and from what
# earlier runs of it found. Builds the fuzz preset (build-fuzz/) first.
#
# Usage: scripts/fuzz.sh TARGET SECONDS [PROCESSES]
#   TARGET     a target of fuzz/CMakeLists.txt, e.g. signed_text
#   SECONDS    how long to fuzz
#   PROCESSES  fuzzing processes sharing one corpus (default 1)
#
# Kept in fuzz/findings/TARGET/ (git-ignored): corpus/, the inputs that
# reached new code; crash-*, timeout-*, oom-*, the inputs that broke a
# property or tripped a sanitizer; log, the run's output. A crash replays
# with: build-fuzz/fuzz/TARGET fuzz/findings/TARGET/crash-...
# Exit status: 0 when nothing was found, 1 when an input broke the target,
# 2 on bad usage.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
usage() {
  echo "fuzz: $*" >&2
  sed -n '5,8p' "$0" | sed 's/^# \{0,1\}//' >&2
  exit 2
}

(($# == 2 || $# == 3)) || usage "TARGET and SECONDS are required"
target=$1 seconds=$2 processes=${3:-1}
[[ "$target" =~ ^[a-z0-9_]+$ && -f "$root/fuzz/$target.cpp" ]] || usage "no fuzz target $target"
[[ "$seconds" =~ ^[1-9][0-9]*$ ]] || usage "SECONDS must be a positive whole number"
[[ "$processes" =~ ^[1-9][0-9]*$ ]] || usage "PROCESSES must be a positive whole number"

cd "$root"
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz --target "fuzz_$target"

findings="$root/fuzz/findings/$target"
mkdir -p "$findings/corpus"
options=(-max_total_time="$seconds" -max_len=4096 -timeout=10 -print_final_stats=1
  -artifact_prefix="$findings/")
((processes == 1)) || options+=(-fork="$processes")

echo "fuzz: $target for $seconds s in $processes process(es); findings in $findings"
status=0
"build-fuzz/fuzz/$target" "${options[@]}" "$findings/corpus" "fuzz/corpus/$target" \
  >"$findings/log" 2>&1 || status=$?
# The last progress line counts the inputs run, in one process or in all.
grep -E '^#[0-9]+' "$findings/log" | tail -n 1 || true
grep -E '^(stat::number_of_executed_units|Done )' "$findings/log" || true
if ((status != 0)); then
  grep -A3 -E 'property broken|ERROR: (AddressSanitizer|libFuzzer)|runtime error' \
    "$findings/log" | head -n 20 >&2 || true
  echo "fuzz: $target broke; see $findings/log and the crash-* files there" >&2
  exit 1
fi
echo "fuzz: $target found nothing in $seconds s"
