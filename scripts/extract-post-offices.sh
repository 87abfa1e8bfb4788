#!/bin/sh
# Refreshes data/src/index.txt, the post offices behind index.tdb, from a snapshot of the
# pindx repository (github.com/sanmai/pindx, Russian Post's reference directory of post
# offices as JSON). Developers only; the snapshot is not part of this repository.
#
#   git clone --bare https://github.com/sanmai/pindx.git /tmp/pindx.git
#   sh scripts/extract-post-offices.sh /tmp/pindx.git     (from the repository root)
#   sh scripts/regen-data.sh
#
# The extract records the snapshot's commit and date in its first lines. It then prints
# what the new snapshot changes against the extract it replaces: offices added, removed,
# renamed, moved to another region, and those whose address or kind changed, with their
# counts; review that before committing the refresh. Needs git (Debian package git).
set -e
if [ $# -ne 1 ]; then
  echo "usage: sh scripts/extract-post-offices.sh PINDX_GIT_DIR" >&2
  exit 2
fi
command -v git >/dev/null || { echo "git is missing (Debian package git)" >&2; exit 1; }
pindx=$(cd "$1" && pwd)
cd "$(dirname "$0")/.."
build=${TARVEL_GEN_BUILD:-build-data}
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DTARVEL_BENCHMARKS=OFF >/dev/null
fi
cmake --build "$build" --target tarvel-postextract -j2 >/dev/null
"$build/tarvel-postextract" "$pindx" data/src/index.txt
