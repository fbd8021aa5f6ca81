#!/usr/bin/env bash
# Packs the build as a Debian package in a scratch folder and checks that it
# holds the installed files and library dependencies from the binaries.
# Usage: check-package.sh BUILD_DIR APP_ID
set -euo pipefail
build=$1
id=$2
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
(cd "$build" && cpack -G DEB -B "$out" > "$out/cpack.log") || { cat "$out/cpack.log"; exit 1; }
deb=$(ls "$out"/folioharbour_*.deb)
listing=$(dpkg-deb -c "$deb")
for file in usr/bin/folioharbour usr/bin/folioharbour-tool \
  "usr/share/applications/$id.desktop" "usr/share/metainfo/$id.metainfo.xml" \
  "usr/share/icons/hicolor/scalable/apps/$id.svg" "usr/share/icons/hicolor/48x48/apps/$id.png" \
  usr/share/man/man1/folioharbour-tool.1; do
  grep -q " \./$file\$" <<< "$listing" || { echo "not in the package: $file"; exit 1; }
done
dpkg-deb -f "$deb" Depends | grep -q "libqt6widgets6"
echo "package: $(basename "$deb") holds every file"
