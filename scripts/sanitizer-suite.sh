#!/usr/bin/env bash
# The whole suite under AddressSanitizer, UndefinedBehaviorSanitizer and LeakSanitizer; any
# report ends its test with a failure.
set -euo pipefail
cd "$(dirname "$0")/.."

cmake --preset sanitize
# The options hold for the build as well, which runs the test programs to list their tests.
# Allocations are traced through libraries built without frame pointers (CUPS), so that a
# suppression can name the library function that keeps them.
export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:fast_unwind_on_malloc=0
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export LSAN_OPTIONS="suppressions=$PWD/tests/sanitize/lsan.supp:print_suppressions=0"
cmake --build --preset sanitize
ctest --preset sanitize
