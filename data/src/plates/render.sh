#!/bin/sh
# Renders the six sample licence plates (data/src/plates/*.svg) into the pictures the
# plate-code window shows: data/nrf.gif, nvn.gif, ndp.jpg, nbn.gif, nun.gif, nvr.jpg,
# each with its companions for screens of higher scale (<name>@2x.png, <name>@3x.png;
# data/src/pictures.sh). Run from the repository root (scripts/regen-data.sh does).
#
# Needs rsvg-convert (Debian librsvg2-bin), ImageMagick's convert (imagemagick), optipng
# (optipng) and the font DejaVu Sans Condensed Bold (fonts-dejavu-extra). Qt reads GIF
# but cannot write it, hence ImageMagick for the output.
set -e
src=data/src/plates
out=data
missing=
if command -v fc-list >/dev/null 2>&1; then
  fc-list ':family=DejaVu Sans:style=Condensed Bold' | grep -q . || missing="$missing fonts-dejavu-extra"
else
  missing="$missing fontconfig"
fi
if [ -n "$missing" ]; then
  echo "render.sh: install the Debian packages:$missing" >&2
  exit 1
fi
. data/src/pictures.sh

# 209 x 45 pixels keeps the plate's 520 x 112 mm proportions at the size of the window's
# picture box. The rounded corners are laid on the window's dark blue (0, 0, 64) so that
# they blend into it.
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
for plate in nrf:gif nvn:gif ndp:jpg nbn:gif nun:gif nvr:jpg; do
  name=${plate%%:*}
  ext=${plate##*:}
  size=$(render_svg "$src/$name.svg" "-w 209 -h 45" "$tmp/$name.png" -b '#000040')
  if [ "$ext" = gif ]; then
    convert "$tmp/$name.png" -strip -colors 64 "$out/$name.gif"
  else
    convert "$tmp/$name.png" -strip -quality 92 -sampling-factor 4:4:4 "$out/$name.jpg"
  fi
  render_companions "$src/$name.svg" "$size" "$out/$name.$ext" -b '#000040'
  echo "$out/$name.$ext"
done
