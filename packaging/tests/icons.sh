#!/usr/bin/env bash
# Renders every installed icon with rsvg-convert at the sizes a desktop shows
# it (16, 24, 48 and 256 pixels) and checks each picture: square, mostly
# painted, and with a figure that stands out in its middle, so that no icon
# comes out blank, transparent or one flat colour. The pictures stay in
# OUT_DIR for a person to look at.
#
# Usage: icons.sh PREFIX OUT_DIR
set -euo pipefail

me=icons
fail() {
  echo "$me: FAIL: $*" >&2
  exit 1
}
(($# == 2)) || {
  echo "usage: $me PREFIX OUT_DIR" >&2
  exit 2
}
prefix=$1 out=$2
rm -rf "$out"
mkdir -p "$out"

icons=("$prefix"/share/icons/hicolor/scalable/apps/*.svg)
[[ -e "${icons[0]}" ]] || fail "no icons in $prefix/share/icons/hicolor/scalable/apps"
for icon in "${icons[@]}"; do
  id=$(basename "$icon" .svg)
  # At its own size, so that a drawing that is not square shows as such.
  rsvg-convert -o "$out/$id.png" "$icon" || fail "rsvg-convert cannot render $icon"
  read -r width height < <(identify -format '%w %h\n' "$out/$id.png")
  ((width == height)) || fail "$icon is ${width}x${height}, not square"
  for size in 16 24 48 256; do
    png="$out/$id-$size.png"
    rsvg-convert -w "$size" -h "$size" -o "$png" "$icon" || fail "rsvg-convert cannot render $icon"
    painted=$(convert "$png" -alpha extract -format '%[fx:mean]' info:)
    contrast=$(convert "$png" -gravity center -crop 50%x50%+0+0 +repage -background white \
      -flatten -colorspace Gray -format '%[fx:standard_deviation]' info:)
    awk -v p="$painted" 'BEGIN { exit !(p >= 0.5) }' ||
      fail "$png: only $painted of it is painted"
    awk -v c="$contrast" 'BEGIN { exit !(c >= 0.08) }' ||
      fail "$png: its middle is flat (grey deviation $contrast)"
  done
  echo "$me: $id renders at 16, 24, 48 and 256 px"
done
