#!/bin/sh
# The help: data/src/help/*.html -> data/spravka.chm (compiled HTML help, built with
# chmcmd from Debian fp-utils) and data/spravka/ (the same pages for a web browser, used
# where the desktop has no viewer for compiled help). Run from the repository root,
# usually through scripts/regen-data.sh, which builds tarvel-chmstamp first.
#
#   sh data/src/help/render.sh [CHM]
#
# With CHM it writes only the compiled help, there (the build does so with
# -DTARVEL_COMPILE_HELP=ON, naming the tool in TARVEL_CHMSTAMP).
#
# The compiled file carries its compile time. It is taken from SOURCE_DATE_EPOCH, by
# default the date of the newest entry of debian/changelog (the release the help belongs
# to, and the time the packages are stamped with), so compiling the same pages again
# gives the same bytes: chmcmd reads SOURCE_DATE_EPOCH itself for all but two stamps,
# which tarvel-chmstamp (tools/chmstamp.cpp) then rewrites.
set -e
command -v chmcmd >/dev/null || { echo "chmcmd missing: apt-get install fp-utils" >&2; exit 1; }
stamp=${TARVEL_CHMSTAMP:-${TARVEL_GEN_BUILD:-build-data}/tarvel-chmstamp}
[ -x "$stamp" ] || { echo "$stamp missing: run scripts/regen-data.sh" >&2; exit 1; }
src=data/src/help
chm=${1:-data/spravka.chm}
SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(dpkg-parsechangelog -l debian/changelog -S Timestamp)}
export SOURCE_DATE_EPOCH
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
cp "$src"/*.html "$src"/style.css "$src"/spravka.hhp "$src"/spravka.hhc "$src"/spravka.hhk "$tmp"/
(cd "$tmp" && chmcmd --no-html-scan spravka.hhp >chmcmd.log 2>&1) || { cat "$tmp/chmcmd.log" >&2; exit 1; }
"$stamp" "$SOURCE_DATE_EPOCH" "$tmp/spravka.chm"
cp "$tmp/spravka.chm" "$chm"
[ $# -eq 0 ] || exit 0
rm -rf data/spravka
mkdir -p data/spravka
cp "$src"/*.html "$src"/style.css data/spravka/
