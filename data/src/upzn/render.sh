#!/bin/sh
# Packaging symbols: data/src/upzn/<n>.svg -> data/UPZN/<n>.jpg, 94 x 94 pixels
# (the symbol box of the packaging window). Run from the repository root, usually
# through scripts/regen-data.sh.
set -e
command -v rsvg-convert >/dev/null || { echo "rsvg-convert missing: apt-get install librsvg2-bin" >&2; exit 1; }
# Letters and figures are set in DejaVu Sans (Debian fonts-dejavu-core).
fc-list 2>/dev/null | grep -q "DejaVu Sans" || echo "warning: DejaVu Sans missing (apt-get install fonts-dejavu-core); letters will differ" >&2
command -v convert >/dev/null || { echo "convert missing: apt-get install imagemagick" >&2; exit 1; }
size=94
out=data/UPZN
mkdir -p "$out"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
for svg in data/src/upzn/*.svg; do
  n=$(basename "$svg" .svg)
  rsvg-convert -w $size -h $size -b white "$svg" -o "$tmp/$n.png"
  # No metadata, so that regenerating unchanged sources leaves the files unchanged.
  convert "$tmp/$n.png" -background white -flatten -strip -quality 92 "$out/$n.jpg"
done
