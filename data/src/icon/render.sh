#!/bin/sh
# Renders the program's icon into the PNG sizes of the icon theme, each also at twice its
# size for screens of higher scale (packaging/icons/<size>/tarvel.png and
# packaging/icons/<size>@2/tarvel.png). The program builds some of them in; the package
# installs them all with the SVG itself. The small sizes come from drawings of their own
# (tarvel-16.svg for 16, tarvel-24.svg for 22 and 24): tarvel.svg scaled down that far
# is an unreadable patch. The Windows icon packaging/windows/tarvel.ico (the program's
# resources, its Start-menu shortcut and installer) gathers the 16 to 256 pixel ones.
# Needs rsvg-convert (Debian package librsvg2-bin), optipng and ImageMagick's convert.
set -e
command -v rsvg-convert >/dev/null || { echo "rsvg-convert missing: apt-get install librsvg2-bin" >&2; exit 1; }
command -v optipng >/dev/null || { echo "optipng missing: apt-get install optipng" >&2; exit 1; }
command -v convert >/dev/null || { echo "convert missing: apt-get install imagemagick" >&2; exit 1; }
src=data/src/icon
for size in 16 22 24 32 36 48 64 72 96 128 192 256 512; do
  case $size in
    16) svg=$src/tarvel-16.svg ;;
    22 | 24) svg=$src/tarvel-24.svg ;;
    *) svg=$src/tarvel.svg ;;
  esac
  for scale in 1 2; do
    dir=packaging/icons/$size
    [ $scale = 1 ] || dir=$dir@$scale
    mkdir -p "$dir"
    rsvg-convert -w $((size * scale)) -h $((size * scale)) "$svg" -o "$dir/tarvel.png"
    optipng -quiet -o2 -strip all "$dir/tarvel.png"
  done
done
# ImageMagick keeps the 256-pixel picture as PNG and the others as bitmaps, as Windows
# reads them; without the time chunks the bytes are the same on every run.
ico_sizes=""
for size in 16 24 32 48 64 128 256; do
  ico_sizes="$ico_sizes packaging/icons/$size/tarvel.png"
done
mkdir -p packaging/windows
# shellcheck disable=SC2086
convert $ico_sizes -define png:exclude-chunks=date,time packaging/windows/tarvel.ico
