#!/usr/bin/env bash
# Installs what is needed, builds in Release and starts the program.
set -euo pipefail
cd "$(dirname "$0")"

scripts/install-packages.sh
cmake --preset release
cmake --build --preset release --target pktovari pktovari-render pktovari-keymsg pkadd pkyuuno pkgmoji
exec build/lib/pktovari28/pktovari "$@"
