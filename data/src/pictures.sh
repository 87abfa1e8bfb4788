# The steps the render.sh scripts that make pictures share; they source this file (it
# is not run on its own).
#
# Every GIF or JPEG picture the program shows gets companions for screens of higher
# scale: the same SVG drawn at two and three times the picture's size, as lossless PNG
# beside it, "<name>@2x.png" and "<name>@3x.png" ("IWS/17.JPG" -> "IWS/17@2x.png").
# The program picks the one that fits the screen (src/data/companions.h) and shows it at
# the picture's own size, so a companion must be exactly that multiple of it.
#
# Needs rsvg-convert (librsvg2-bin), ImageMagick (imagemagick) and optipng (optipng).

companion_scales="2 3"

for tool in rsvg-convert:librsvg2-bin identify:imagemagick optipng:optipng; do
  command -v "${tool%%:*}" >/dev/null 2>&1 || { echo "${tool%%:*} is missing (apt-get install ${tool##*:})" >&2; exit 1; }
done

# render_svg SVG SIZE-OPTIONS OUT.png [rsvg-convert options]: renders SVG into OUT.png at
# the size the options give ("-w 170", "-h 100", "-w 64 -h 64"), then again with both
# sides set to whole pixels, so that the drawing fills every pixel: a side the drawing
# covers only in part (170 pixels wide at 4:3 is 127.5 high) would show as a light line
# along the edge. Prints the size, "WIDTH HEIGHT".
render_svg() {
  _svg=$1 _size=$2 _out=$3
  shift 3
  # shellcheck disable=SC2086 # the size options are meant to split
  rsvg-convert $_size "$@" -o "$_out" "$_svg"
  _wh=$(identify -format '%w %h' "$_out")
  rsvg-convert -w "${_wh% *}" -h "${_wh#* }" "$@" -o "$_out" "$_svg"
  echo "$_wh"
}

# render_companions SVG "WIDTH HEIGHT" PICTURE [rsvg-convert options]: the companions of
# the picture PICTURE (its path under data/), drawn from SVG with the same options.
render_companions() {
  _svg=$1 _wh=$2 _stem=${3%.*}
  shift 3
  for _scale in $companion_scales; do
    rsvg-convert -w $((${_wh% *} * _scale)) -h $((${_wh#* } * _scale)) "$@" -o "$_stem@${_scale}x.png" "$_svg"
    # Smaller, and without the time stamps that would change the file on every run.
    optipng -quiet -o2 -strip all "$_stem@${_scale}x.png"
  done
}

# render_symbols FOLDER SIDE EXTENSION: every data/src/<folder>/<n>.svg into
# data/<FOLDER>/<n>.<EXTENSION>, a square JPEG of SIDE pixels on white, and its companions.
render_symbols() {
  _folder=$1 _side=$2 _ext=$3
  # Letters and figures are set in DejaVu Sans (Debian fonts-dejavu-core).
  fc-list 2>/dev/null | grep -q "DejaVu Sans" || echo "warning: DejaVu Sans missing (apt-get install fonts-dejavu-core); letters will differ" >&2
  _tmp=$(mktemp -d)
  mkdir -p "data/$_folder"
  for _svg in data/src/$(echo "$_folder" | tr 'A-Z' 'a-z')/*.svg; do
    _n=$(basename "$_svg" .svg)
    _wh=$(render_svg "$_svg" "-w $_side -h $_side" "$_tmp/$_n.png" -b white)
    # No metadata, so that regenerating unchanged sources leaves the files unchanged.
    convert "$_tmp/$_n.png" -background white -flatten -strip -quality 92 "data/$_folder/$_n.$_ext"
    render_companions "$_svg" "$_wh" "data/$_folder/$_n.$_ext" -b white
  done
  rm -rf "$_tmp"
}
