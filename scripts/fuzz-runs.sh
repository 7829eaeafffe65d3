#!/usr/bin/env bash
# The readers under libFuzzer (clang): a short bounded run of every fuzz target; non-zero on any
# finding.
set -euo pipefail
cd "$(dirname "$0")/.."

cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O1 -g -DNDEBUG" \
  -DCMAKE_CXX_COMPILER=clang++-14 -DPKTOVARI_TESTS=OFF -DPKTOVARI_BENCH=OFF -DPKTOVARI_FUZZ=ON
cmake --build build-fuzz --target fuzzers
fuzz/run.sh build-fuzz 10
