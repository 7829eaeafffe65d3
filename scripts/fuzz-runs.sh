#!/usr/bin/env bash
# The readers under libFuzzer (clang): a short bounded run of every fuzz target; non-zero on any
# finding.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-packages.sh clang-14 libclang-rt-14-dev
cmake --preset fuzz
cmake --build --preset fuzz
fuzz/run.sh build-fuzz 10
