#!/usr/bin/env bash
# Fails on any finding of clang-tidy's bug-prone and performance checks (.clang-tidy) in the
# sources of the program, its tests, its benchmarks and its fuzz targets.
set -euo pipefail
cd "$(dirname "$0")/.."

# The fuzz build compiles with clang.
scripts/install-packages.sh clang-14 libclang-rt-14-dev clang-tidy-14
# clang-tidy reads each file as the build compiles it: a release build of its own, each test file
# compiled alone and without GCC's precompiled headers (which clang cannot read), covers src/,
# tests/ and bench/; the fuzz targets are compiled only in the fuzz build.
[ -f build-tidy/build.ninja ] ||
  cmake --preset release -B build-tidy -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON \
    -DPKTOVARI_TESTS_UNITY=OFF >/dev/null
[ -f build-fuzz/build.ninja ] || cmake --preset fuzz >/dev/null
# Sources include the headers moc and uic write, so those must exist and be current.
cmake --build build-tidy >/dev/null

# Prints the findings alone, without clang-tidy's count of what it kept quiet in system headers.
quiet() { grep -v ' generated\.$' || true; }
status=0
git ls-files 'src/*.cpp' 'tests/*.cpp' 'bench/*.cpp' |
  xargs -P2 -n1 clang-tidy-14 -p build-tidy --quiet --extra-arg=-Wno-unknown-warning-option 2>&1 |
  quiet || status=1
git ls-files 'fuzz/*.cpp' |
  xargs -P2 -n1 clang-tidy-14 -p build-fuzz --quiet 2>&1 | quiet || status=1
exit "$status"
