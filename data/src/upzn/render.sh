#!/bin/sh
# Packaging symbols: data/src/upzn/<n>.svg -> data/UPZN/<n>.jpg, 94 x 94 pixels (the
# symbol box of the packaging window), with their companions <n>@2x.png and <n>@3x.png
# for screens of higher scale (data/src/pictures.sh). Run from the repository root,
# usually through scripts/regen-data.sh.
set -e
. data/src/pictures.sh
render_symbols UPZN 94 jpg
