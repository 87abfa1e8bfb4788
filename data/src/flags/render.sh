#!/bin/sh
# Renders the flags, the organisation emblems and the two "choose something" pictures
# into data/FLAGI as JPEG, each with its companions for screens of higher scale
# (<name>@2x.png, <name>@3x.png; data/src/pictures.sh). Run from the repository root
# (scripts/regen-data.sh does).
#
#   flags.txt    source SVG <TAB> file name: 92 national flags, 170 pixels wide
#   emblems.txt  source SVG <TAB> file name: 20 organisation emblems, 100 pixels high
#   own/choose-*.svg  the yellow 170 x 113 pictures shown before anything is chosen
#
# Needs rsvg-convert (Debian package librsvg2-bin), ImageMagick (imagemagick), optipng
# (optipng) and the fonts of fonts-dejavu-core for the lettering.
set -e
. data/src/pictures.sh
here=data/src/flags
out=data/FLAGI

fc-list 2>/dev/null | grep -q DejaVuSans-Bold || { echo "render.sh: DejaVu Sans Bold is missing (apt-get install fonts-dejavu-core)" >&2; exit 1; }

mkdir -p "$out"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# One picture: SVG source, size option for rsvg-convert, target file.
render() {
  size=$(render_svg "$here/$1" "$2" "$tmp/p.png" --background-color=white)
  # Plain baseline JPEG without metadata, so that reruns give identical files.
  convert "$tmp/p.png" -background white -flatten -strip -sampling-factor 4:4:4 -quality 92 "jpeg:$out/$3"
  render_companions "$here/$1" "$size" "$out/$3" --background-color=white
}

list() {
  grep -v '^#' "$here/$1" | while IFS='	' read -r src name; do
    [ -n "$src" ] || continue
    render "$src" "$2" "$name"
  done
}

list flags.txt "-w 170"
list emblems.txt "-h 100"
render own/choose-country.svg "-w 170 -h 113" "Нужно выбрать страну.jpg"
render own/choose-organisation.svg "-w 170 -h 113" "Нужно выбрать организацию.jpg"

echo "render.sh: $(ls "$out" | wc -l) pictures in $out"
