#!/bin/sh
# Runs every fuzz target of a build made with -DTARVEL_FUZZ=ON (see README).
#   sh scripts/fuzz.sh [seconds per target] [build folder]      default: 8 s, build-san
#   FUZZ_RUNS=10000000 sh scripts/fuzz.sh 0 build-san           a fixed number of runs instead
# The checked-in seeds in fuzz/corpus/<target> are only read; what the fuzzer adds goes
# to <build>/fuzz-corpus/<target>, findings to <build>/fuzz-findings/. Runs as many targets
# at a time as there are cores (FUZZ_JOBS), prints the runs of each target and fails on
# any finding. An input that takes longer than 10 s is a
# finding; for the picture target, one that takes longer than 1 s (any picture file must
# be decoded or refused within a second; the slow seeds come from tarvel-slowpictures).
set -e
cd "$(dirname "$0")/.."
seconds=${1:-8}
build=${2:-build-san}
[ -d "$build/fuzz" ] || { echo "no fuzz targets in $build/fuzz: configure with -DTARVEL_FUZZ=ON" >&2; exit 1; }
mkdir -p "$build/fuzz-findings"
# One target; its result goes to <findings>/<name>.result ("ok" and its runs, or the finding).
fuzz_one() {
  bin=$1
  name=${bin##*/tarvel-fuzz-}
  work="$build/fuzz-corpus/$name"
  mkdir -p "$work"
  if [ -n "$FUZZ_RUNS" ]; then limit="-runs=$FUZZ_RUNS"; else limit="-max_total_time=$seconds"; fi
  if [ "$name" = picture ]; then timeout=1; else timeout=10; fi
  # The collation target reads the first 4 KB of an input: longer ones only spend runs.
  if [ "$name" = collation ]; then max_len=4096; else max_len=65536; fi
  log="$build/fuzz-findings/$name.log"
  if QT_QPA_PLATFORM=offscreen "$bin" $limit -max_len=$max_len -rss_limit_mb=1024 -timeout=$timeout -print_final_stats=1 \
       -artifact_prefix="$build/fuzz-findings/$name-" "$work" "fuzz/corpus/$name" >"$log" 2>&1; then
    runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$')
    echo "fuzz $name: $runs runs, no finding" >"$build/fuzz-findings/$name.result"
  else
    { echo "fuzz $name: FINDING, see $log"; tail -n 30 "$log"; } >"$build/fuzz-findings/$name.result"
  fi
}

# As many targets at a time as there are cores (each fuzzer runs on one), in order.
jobs=${FUZZ_JOBS:-$(nproc)}
status=0
set -- "$build"/fuzz/tarvel-fuzz-*
while [ $# -gt 0 ]; do
  batch=""
  n=0
  while [ $# -gt 0 ] && [ $n -lt "$jobs" ]; do
    batch="$batch $1"
    n=$((n + 1))
    shift
  done
  for bin in $batch; do
    rm -f "$build/fuzz-findings/${bin##*/tarvel-fuzz-}.result"
    fuzz_one "$bin" &
  done
  wait
  for bin in $batch; do
    result="$build/fuzz-findings/${bin##*/tarvel-fuzz-}.result"
    if [ -f "$result" ]; then cat "$result"; else echo "fuzz ${bin##*/tarvel-fuzz-}: no result"; fi
    grep -q '^fuzz [^:]*: [0-9]* runs, no finding$' "$result" 2>/dev/null || status=1
  done
done
exit $status
