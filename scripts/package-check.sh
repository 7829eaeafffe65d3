#!/usr/bin/env bash
# Builds the Debian package, checks it with lintian, installs it with apt, prints a card with the
# installed renderer and looks a code up with the installed postal-code search, then removes the
# package and checks that it left nothing behind in /usr.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-packages.sh dpkg-dev lintian
sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)

# Debian's hardening flags, as a package build would use them.
cmake -S . -B build-deb -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
  -DPKTOVARI_TESTS=OFF -DPKTOVARI_BENCH=OFF \
  -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
  -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)"
cmake --build build-deb
(cd build-deb && cpack -G DEB >/dev/null)
deb=$(realpath build-deb/pktovari_*_"$(dpkg --print-architecture)".deb)
echo "package: $deb"

lintian --fail-on error,warning --suppress-tags-from-file packaging/lintian-explained "$deb"

"${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "$deb" >/dev/null
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# A user of its own, so the card comes from the installed program's first start.
HOME="$work/home" XDG_RUNTIME_DIR="$work" QT_QPA_PLATFORM=offscreen \
  pktovari-render --format pdf --out "$work/card.pdf"
pages=$(pdfinfo "$work/card.pdf" | awk '/^Pages:/ {print $2}')
[ "$pages" = 1 ] || { echo "package-check: the installed renderer printed $pages pages" >&2; exit 1; }
echo "package-check: the installed pktovari-render printed one page"
found=$(HOME="$work/home" QT_QPA_PLATFORM=offscreen pkyuuno --lookup 9200962)
[ "$found" = "920-0962 石川県金沢市広坂" ] ||
  { echo "package-check: the installed pkyuuno found '$found' for 9200962" >&2; exit 1; }
echo "package-check: the installed pkyuuno found $found"

dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print substr($6, 2)}' | sed 's/ ->.*//' >"$work/files"
"${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get purge -y pktovari >/dev/null
left=$(while read -r file; do
  if [ -e "$file" ] || [ -L "$file" ]; then echo "$file"; fi
done <"$work/files")
if [ -d /usr/lib/pktovari28 ]; then left+=" /usr/lib/pktovari28"; fi
[ -z "$left" ] || { echo "package-check: left behind after removal: $left" >&2; exit 1; }
echo "package-check: removal left nothing behind"
