#!/bin/sh
# Builds the program, the tests and the fuzz targets with AddressSanitizer and
# UndefinedBehaviorSanitizer in build-san (clang), runs the whole suite there, then every
# fuzz target for a few seconds (the argument: seconds per target, default 8).
set -e
cd "$(dirname "$0")/.."
cmake -S . -B build-san -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_COMPILER=clang++ \
      -DTARVEL_SANITIZE=ON -DTARVEL_FUZZ=ON -DTARVEL_BENCHMARKS=OFF
cmake --build build-san -j2
QT_QPA_PLATFORM=offscreen ctest --test-dir build-san --output-on-failure
sh scripts/fuzz.sh "${1:-8}" build-san
