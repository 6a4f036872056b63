#!/usr/bin/env bash
# Runs one fuzz harness (ctest calls this; see fuzz/CMakeLists.txt).
#   run-harness.sh regression|search BINARY WORK_DIR "SEED_DIRS" "OPTIONS"
# SEED_DIRS starts with the harness's own seeds/ folder.
#
# regression (make test): every seed once, then YM_FUZZ_REGRESSION_SECONDS
#   (default 5) of search from a fixed random seed, in a fresh work folder.
#   Anything found is written to WORK_DIR/findings and fails the test.
# search (make fuzz-long): YM_FUZZ_SECONDS (default 600) of search. The corpus
#   grows in WORK_DIR/corpus from run to run; a crash, hang or memory blow-up
#   is written into the harness's seeds/ folder, to be fixed and committed
#   as a regression seed.
set -euo pipefail

mode=$1
binary=$2
work=$3
read -r -a seeds <<<"$4"
read -r -a options <<<"$5"

for dir in "${seeds[@]}"; do
  if [ ! -d "$dir" ]; then
    echo "run-harness: the seed folder $dir is missing" >&2
    exit 1
  fi
done

# Limits that make a hang or a memory blow-up a finding: no input of ours
# takes seconds or hundreds of megabytes.
limits=(-timeout=10 -rss_limit_mb=1024 -print_final_stats=1)

case $mode in
  regression)
    rm -rf "$work/regression"
    mkdir -p "$work/regression/corpus" "$work/regression/findings"
    corpus=$work/regression/corpus
    findings=$work/regression/findings/
    limits+=(-max_total_time="${YM_FUZZ_REGRESSION_SECONDS:-5}" -seed=1)
    ;;
  search)
    mkdir -p "$work/corpus"
    corpus=$work/corpus
    findings=${seeds[0]}/
    limits+=(-max_total_time="${YM_FUZZ_SECONDS:-600}")
    ;;
  *)
    echo "run-harness: the mode is regression or search, not $mode" >&2
    exit 2
    ;;
esac

# New inputs go to the first folder only: the seed folders stay as they are.
exec "$binary" "${options[@]}" "${limits[@]}" -artifact_prefix="$findings" \
  "$corpus" "${seeds[@]}"
