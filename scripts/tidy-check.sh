#!/usr/bin/env bash
# Fails on any finding of clang-tidy's bug-prone and performance checks (.clang-tidy) in the
# sources of the program, its tests, its benchmarks and its fuzz targets.
set -euo pipefail
cd "$(dirname "$0")/.."

# The fuzz build compiles with clang.
scripts/install-packages.sh clang-14 libclang-rt-14-dev clang-tidy-14
# clang-tidy reads each file as the build compiles it: the release build's compile commands
# cover src/, tests/ and bench/; the fuzz targets are compiled only in the fuzz build.
[ -f build/build.ninja ] || cmake --preset release >/dev/null
[ -f build-fuzz/build.ninja ] || cmake --preset fuzz >/dev/null
# Sources include the headers moc and uic write, so those must exist and be current.
cmake --build --preset release >/dev/null

# Prints the findings alone, without clang-tidy's count of what it kept quiet in system headers.
quiet() { grep -v ' generated\.$' || true; }
status=0
git ls-files 'src/*.cpp' 'tests/*.cpp' 'bench/*.cpp' |
  xargs -P2 -n1 clang-tidy-14 -p build --quiet 2>&1 | quiet || status=1
git ls-files 'fuzz/*.cpp' |
  xargs -P2 -n1 clang-tidy-14 -p build-fuzz --quiet 2>&1 | quiet || status=1
exit "$status"
