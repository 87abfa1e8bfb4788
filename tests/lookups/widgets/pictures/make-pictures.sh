#!/bin/sh
# Makes the photo-like test pictures of tst_barcodepictures from codes drawn by zint
# (Debian zint: it writes GS1 DataMatrix and GS1 QR codes, which ZXing's writer
# does not), distorted with ImageMagick the way a phone's photo distorts them: perspective,
# turns, blur, noise, little light, JPEG quality 30. Run from anywhere:
#   sh tests/lookups/widgets/pictures/make-pictures.sh
# A second run makes the same bytes (fixed noise seeds, no dates in the files).
set -e
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

code() { # type, data, out, extra zint options
  zint -b "$1" -d "$2" --scale=2 $4 -o "$3.png" >/dev/null
}
code EANX 460123456789 ean13
code EANX 4601234 ean8
code UPCA 03600029145 upca
code UPCE 0425261 upce
code GS1_128 '[01]04870012345675[17]270131[10]AB12' gs1-128
code DATAMATRIX '[01]04601234567893[21]5aB3!c%Q&x*2-[17]261231[93]dGh1' datamatrix '--gs1 --scale=4'
code QRCODE '[01]04601234567893[21]SN42[91]EE06[92]LXEWQrcmsEQBYnyp+6wy9chTD7GQPMTbAiWHF5IaSIE=' qr '--gs1 --scale=3'

# A code on a light label on a darker table, 640 x 480, then the camera's faults.
photo() { # in, out, ImageMagick operations before the JPEG
  in=$1 out=$2
  shift 2
  convert -size 640x480 xc:'#8a8070' \( "$in.png" -bordercolor white -border 30 -resize '420x300>' \) \
    -gravity center -composite -virtual-pixel edge "$@" -seed 7 -attenuate 0.35 +noise Gaussian \
    -strip -quality 30 "$here/$out"
}
photo ean13 ean13-slant.jpg -distort Perspective '0,0 40,30 640,0 600,0 0,480 0,480 640,480 620,440' -rotate -12 -gravity center -extent 640x480
photo ean8 ean8-upside-down.jpg -rotate 180 -level 0%,100%,0.6 +level 10%,45%
photo upca upca-perspective.jpg -distort Perspective '0,0 0,60 640,0 640,0 0,480 30,420 640,480 610,480'
photo upce upce-turned.jpg -rotate 97 -gravity center -extent 640x480
photo datamatrix gs1-datamatrix.jpg -distort Perspective '0,0 50,20 640,0 600,40 0,480 20,470 640,480 630,430'
# A GS1-128 label is long: photographed whole, as wide as the picture.
convert -size 960x400 xc:'#8a8070' \( gs1-128.png -bordercolor white -border 30 -resize 900x \) -gravity center \
  -composite -blur 0x0.7 -seed 7 -attenuate 0.35 +noise Gaussian -strip -quality 30 "$here/gs1-128.jpg"
photo qr gs1-qr.jpg -rotate 33 -gravity center -extent 640x480

# Two codes on one label: the EAN-13 as a person holds it, a small UPC-A beside it.
convert upca.png -resize 40% upca-small.png
convert -size 900x480 xc:'#8a8070' \( ean13.png -bordercolor white -border 20 -resize 480x \) -gravity west \
  -geometry +20+0 -composite \( upca-small.png -bordercolor white -border 10 \) -gravity east -geometry +40+0 \
  -composite -seed 7 -attenuate 0.3 +noise Gaussian -strip -quality 30 "$here/two-codes.jpg"

# The other formats a picture may come in, plain.
convert ean13.png -bordercolor white -border 20 -strip -define webp:lossless=true "$here/ean13.webp"
convert ean13.png -bordercolor white -border 20 -strip "$here/ean13.gif"
convert ean8.png -bordercolor white -border 20 -strip -monochrome BMP3:"$here/ean8.bmp"
convert ean13.png -bordercolor white -border 20 -strip -define png:exclude-chunks=date,time "$here/ean13.png"

# Stored lying on its side, upright once turned as its EXIF orientation (6) says.
convert -size 480x720 xc:white \( ean13.png -resize 420x \) -gravity center -composite -rotate -90 \
  -strip -quality 60 lying.jpg
python3 - lying.jpg "$here/exif-rotated.jpg" <<'PY'
import struct, sys
data = open(sys.argv[1], 'rb').read()
assert data[:2] == b'\xff\xd8'
# A little-endian TIFF header and one IFD entry: Orientation (0x0112), SHORT, 1, value 6.
tiff = b'II*\x00' + struct.pack('<I', 8) + struct.pack('<H', 1) + struct.pack('<HHIHH', 0x0112, 3, 1, 6, 0) + struct.pack('<I', 0)
app1 = b'Exif\x00\x00' + tiff
open(sys.argv[2], 'wb').write(data[:2] + b'\xff\xe1' + struct.pack('>H', len(app1) + 2) + app1 + data[2:])
PY

# No code at all: a grainy surface.
convert -size 640x480 -seed 3 plasma:'#807060-#b0a090' -blur 0x2 -seed 7 -attenuate 0.4 +noise Gaussian \
  -strip -quality 30 "$here/no-code.jpg"
