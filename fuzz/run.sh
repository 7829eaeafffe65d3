#!/usr/bin/env bash
# Runs every fuzz target of a PKTOVARI_FUZZ build over its seed corpus for SECONDS seconds each;
# non-zero when one finds a crash, a leak, undefined behaviour or a hang.
#   fuzz/run.sh BUILD_DIR [SECONDS]
set -euo pipefail
build=$(realpath "$1")
seconds=${2:-10}
source_dir=$(realpath "$(dirname "$0")/..")
work="$build/fuzz-runs"
mkdir -p "$work"

failed=()
for fuzzer in "$build"/fuzz/fuzz_*; do
  [ -x "$fuzzer" ] && [ -f "$fuzzer" ] || continue
  target=${fuzzer##*/fuzz_}
  # New inputs go into a corpus of the build, so the seeds in the tree stay as they are.
  mkdir -p "$work/$target/corpus"
  started=$SECONDS
  # Inputs may grow past the largest bound a reader sets on a file (2 MiB, tovari.ini).
  if "$fuzzer" -max_total_time="$seconds" -max_len=2200000 -rss_limit_mb=2048 -timeout=10 \
      -print_final_stats=1 \
      -artifact_prefix="$work/$target/" "$work/$target/corpus" \
      "$source_dir/tests/fixtures/corpus/$target" >"$work/$target/log" 2>&1; then
    echo "fuzz $target: $((SECONDS - started)) s, $(grep -m1 -o 'stat::number_of_executed_units: [0-9]*' \
      "$work/$target/log" | grep -o '[0-9]*$') runs, no finding"
  else
    echo "fuzz $target: FINDING, see $work/$target/log" >&2
    tail -n 40 "$work/$target/log" >&2
    failed+=("$target")
  fi
done
[ ${#failed[@]} -eq 0 ]
