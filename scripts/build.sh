#!/usr/bin/env bash
# Configures and builds one configure preset of CMakePresets.json, on all cores.
# Usage: scripts/build.sh PRESET   (default: build/, sanitize: build-sanitize/, fuzz: build-fuzz/)
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
preset=${1:?usage: scripts/build.sh PRESET}
case "$preset" in
  default) dir="$root/build" ;;
  sanitize) dir="$root/build-sanitize" ;;
  fuzz) dir="$root/build-fuzz" ;;
  *)
    echo "build: unknown preset: $preset" >&2
    exit 2
    ;;
esac

cd "$root"
cmake --preset "$preset"
cmake --build "$dir" --parallel "$(nproc)"
