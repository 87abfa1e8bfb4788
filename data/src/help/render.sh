#!/bin/sh
# The help: data/src/help/*.html -> data/spravka.chm (compiled HTML help, built with
# chmcmd from Debian fp-utils) and data/spravka/ (the same pages for a web browser, used
# where the desktop has no viewer for compiled help). Run from the repository root,
# usually through scripts/regen-data.sh.
set -e
command -v chmcmd >/dev/null || { echo "chmcmd missing: apt-get install fp-utils" >&2; exit 1; }
src=data/src/help
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
cp "$src"/*.html "$src"/style.css "$src"/spravka.hhp "$src"/spravka.hhc "$src"/spravka.hhk "$tmp"/
(cd "$tmp" && chmcmd --no-html-scan spravka.hhp >chmcmd.log 2>&1) || { cat "$tmp/chmcmd.log" >&2; exit 1; }
cp "$tmp/spravka.chm" data/spravka.chm
rm -rf data/spravka
mkdir -p data/spravka
cp "$src"/*.html "$src"/style.css data/spravka/
