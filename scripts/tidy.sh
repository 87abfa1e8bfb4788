#!/bin/sh
# clang-tidy with the checks of .clang-tidy over every source of the program, its tests,
# tools, benchmarks and fuzz targets; fails on the first finding (all findings are
# errors). Uses its own configuration in build-tidy (clang's compile commands, no
# precompiled headers: clang cannot read g++'s), where only the moc output the sources
# include is built. Arguments go to run-clang-tidy, e.g. a pattern of files to check:
#   sh scripts/tidy.sh src/lists/
set -e
cd "$(dirname "$0")/.."
build=build-tidy
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ \
      -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON -DTARVEL_FUZZ=ON >/dev/null
autogen=$(cmake --build "$build" --target help | sed -n 's/^\.\.\. \(.*_autogen\)$/\1/p')
cmake --build "$build" -j2 --target $autogen >/dev/null
if [ $# -eq 0 ]; then
  set -- "$PWD/(src|tests|tools|bench|fuzz|packaging)/.*\.cpp$"
fi
run-clang-tidy -p "$build" -j 2 -quiet "$@"
