#!/bin/sh
# Regenerates every shipped data file and picture from its sources in data/src.
# Developers only: a user's build takes the checked-in results.
#
#   sh scripts/regen-data.sh            (from the repository root)
#
# 1. The .tdb lists: the generator reads data/src/*.txt and writes data/*.tdb.
# 2. Pictures and other generated files: every data/src/<topic>/render.sh, in name
#    order, run from the repository root; each writes only its own files under data/
#    (the program's icon, data/src/icon, writes packaging/icons/).
set -e
cd "$(dirname "$0")/.."
build=${TARVEL_GEN_BUILD:-build-data}
if [ ! -x "$build/tarvel-gendata" ]; then
  cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DTARVEL_BENCHMARKS=OFF >/dev/null
fi
cmake --build "$build" --target tarvel-gendata tarvel-chmstamp -j2 >/dev/null
"$build/tarvel-gendata" data/src data
for script in data/src/*/render.sh; do
  [ -f "$script" ] || continue
  echo "== $script"
  sh "$script"
done
