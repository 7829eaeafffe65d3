#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the program need, and the further packages
# named on its command line (what only a CI stage needs: its script names them); installs only
# what is missing, so a prepared machine pays nothing.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config ccache clang-format
  qt6-base-dev qt6-svg-dev libgl-dev libharfbuzz-dev libfontconfig-dev libcups2-dev zlib1g-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-ipaexfont-mincho fonts-ipaexfont-gothic fonts-ipafont-gothic fonts-ipafont-mincho
  fonts-ipamj-mincho fonts-urw-base35
  xvfb xauth poppler-utils strace
  skkdic-extra xdotool dbus-x11 ibus ibus-mozc qt6-translations-l10n
  cups cups-client cups-bsd printer-driver-cups-pdf cups-ipp-utils printer-driver-gutenprint
)
packages+=("$@")

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
    missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
"${sudo_cmd[@]}" apt-get update
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
