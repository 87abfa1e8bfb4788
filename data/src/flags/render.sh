#!/bin/sh
# Renders the flags, the organisation emblems and the two "choose something" pictures
# into data/FLAGI as JPEG. Run from the repository root (scripts/regen-data.sh does).
#
#   flags.txt    source SVG <TAB> file name: 75 national flags, 170 pixels wide
#   emblems.txt  source SVG <TAB> file name: 20 organisation emblems, 100 pixels high
#
# Needs rsvg-convert (Debian package librsvg2-bin) and ImageMagick (imagemagick),
# and the fonts of fonts-dejavu-core for the lettering.
set -e
here=data/src/flags
out=data/FLAGI

command -v rsvg-convert >/dev/null 2>&1 || { echo "render.sh: rsvg-convert is missing (apt-get install librsvg2-bin)" >&2; exit 1; }
command -v convert >/dev/null 2>&1 || { echo "render.sh: convert is missing (apt-get install imagemagick)" >&2; exit 1; }
fc-list 2>/dev/null | grep -q DejaVuSans-Bold || { echo "render.sh: DejaVu Sans Bold is missing (apt-get install fonts-dejavu-core)" >&2; exit 1; }

mkdir -p "$out"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# One picture: SVG source, size option for rsvg-convert, target file.
render() {
  rsvg-convert $2 --background-color=white -o "$tmp/p.png" "$here/$1"
  # Plain baseline JPEG without metadata, so that reruns give identical files.
  convert "$tmp/p.png" -background white -flatten -strip -sampling-factor 4:4:4 -quality 92 "jpeg:$out/$3"
}

list() {
  grep -v '^#' "$here/$1" | while IFS='	' read -r src name; do
    [ -n "$src" ] || continue
    render "$src" "$2" "$name"
  done
}

list flags.txt "-w 170"
list emblems.txt "-h 100"

# The pictures shown before anything is chosen: 170 x 113, yellow, black words.
placeholder() {
  convert -size 170x113 xc:'#ffff00' -font DejaVu-Sans-Bold -pointsize 13 -fill black \
    -gravity center -annotate +0+0 "$1" -strip -quality 92 "jpeg:$out/$2"
}
placeholder "Нужно выбрать
страну" "Нужно выбрать страну.jpg"
placeholder "Нужно выбрать
организацию" "Нужно выбрать организацию.jpg"

echo "render.sh: $(ls "$out" | wc -l) pictures in $out"
