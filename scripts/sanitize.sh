#!/bin/sh
# Builds the program, the tests and the fuzz targets with AddressSanitizer and
# UndefinedBehaviorSanitizer in build-san (clang; the preset "sanitize" of
# CMakePresets.json), runs the whole suite there, then every fuzz target for a few
# seconds (the argument: seconds per target, default 8).
set -e
cd "$(dirname "$0")/.."
cmake --preset sanitize
cmake --build --preset sanitize
ctest --preset sanitize
sh scripts/fuzz.sh "${1:-8}" build-san
