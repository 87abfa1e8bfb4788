#!/bin/sh
# Laundry-care symbols: data/src/iws/<n>.svg -> data/IWS/<n>.JPG, 64 x 64 pixels (the
# symbol boxes of the laundry window), with their companions <n>@2x.png and <n>@3x.png
# for screens of higher scale (data/src/pictures.sh). Run from the repository root,
# usually through scripts/regen-data.sh.
set -e
. data/src/pictures.sh
render_symbols IWS 64 JPG
