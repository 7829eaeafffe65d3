#!/usr/bin/env bash
# Installs what is needed, builds everything and runs every test; non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")"

scripts/install-packages.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build
# The end-to-end print tests print through CUPS queues of a PDF printer; setting those up needs
# root, and without them those tests say they are skipped.
if [ "$(id -u)" -eq 0 ]; then
  scripts/cups-test-queues.sh >/dev/null || echo "test.sh: the CUPS test queues could not be set up" >&2
fi
ctest --test-dir build --output-on-failure

# The whole suite again under AddressSanitizer, UndefinedBehaviorSanitizer and LeakSanitizer;
# any report ends its test with a failure. The suppressions name only leaks of system libraries.
cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O1 -g -DNDEBUG" \
  -DPKTOVARI_BENCH=OFF -DPKTOVARI_SANITIZE=ON
# The options hold for the build as well, which runs the test programs to list their tests.
(
  export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1
  export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
  export LSAN_OPTIONS="suppressions=$PWD/tests/sanitize/lsan.supp:print_suppressions=0"
  cmake --build build-sanitize
  ctest --test-dir build-sanitize --output-on-failure
)

# The readers under libFuzzer (clang), a short bounded run of each target.
cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O1 -g -DNDEBUG" \
  -DCMAKE_CXX_COMPILER=clang++-14 -DPKTOVARI_TESTS=OFF -DPKTOVARI_BENCH=OFF -DPKTOVARI_FUZZ=ON
cmake --build build-fuzz --target fuzzers
fuzz/run.sh build-fuzz 10
