#!/bin/sh
# Renders the program's icon from tarvel.svg into the PNG sizes of the icon theme
# (packaging/icons/<size>/tarvel.png). The program builds them in; the package installs
# them with the SVG itself. Needs rsvg-convert (Debian package librsvg2-bin).
set -e
command -v rsvg-convert >/dev/null || { echo "rsvg-convert missing: apt-get install librsvg2-bin" >&2; exit 1; }
src=data/src/icon/tarvel.svg
for size in 16 22 24 32 48 64 128 256; do
  mkdir -p packaging/icons/$size
  rsvg-convert -w $size -h $size "$src" -o packaging/icons/$size/tarvel.png
done
