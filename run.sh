#!/usr/bin/env bash
# Installs what is needed, builds in Release and starts the program.
set -euo pipefail
cd "$(dirname "$0")"

scripts/install-packages.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build --target pktovari pktovari-render pkyuuno pkgmoji
exec build/lib/pktovari28/pktovari "$@"
