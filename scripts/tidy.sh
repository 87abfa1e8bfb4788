#!/bin/sh
# clang-tidy with the checks of .clang-tidy over every source of the program, its tests,
# tools, benchmarks and fuzz targets; a finding fails it (.clang-tidy makes every finding
# an error). It uses a configuration of its own in build-tidy: clang's compile commands
# without precompiled headers (clang cannot read g++'s), each test file compiled on its
# own so that its findings name it. Nothing is compiled there; only
# the moc output that sources include is made, by the step the build itself runs for it
# (the build's own targets for it would first build the libraries).
# Arguments go to run-clang-tidy, e.g. a pattern of the files to check:
#   sh scripts/tidy.sh src/lists/
set -e
cd "$(dirname "$0")/.."
build=build-tidy
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ \
      -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON -DTARVEL_UNITY_TESTS=OFF -DTARVEL_FUZZ=ON >/dev/null
for info in "$build"/CMakeFiles/*_autogen.dir/AutogenInfo.json; do
  cmake -E cmake_autogen "$info" Debug
done
if [ $# -eq 0 ]; then
  set -- "$PWD/(src|tests|tools|bench|fuzz|packaging)/.*\.cpp$"
fi
run-clang-tidy -p "$build" -j 2 -quiet "$@"
