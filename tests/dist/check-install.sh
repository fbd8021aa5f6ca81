#!/usr/bin/env bash
# Installs the build into a staging folder and checks that every file a
# desktop expects is there and passes the freedesktop validators.
# Usage: check-install.sh BUILD_DIR APP_ID
set -euo pipefail
build=$1
id=$2
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT

DESTDIR=$stage cmake --install "$build" --prefix /usr > /dev/null
root=$stage/usr
fail=0
expect() {
  if [ ! -s "$root/$1" ]; then
    echo "missing: $1"
    fail=1
  fi
}
expect bin/folioharbour
expect bin/folioharbour-tool
expect "share/applications/$id.desktop"
expect "share/metainfo/$id.metainfo.xml"
expect share/man/man1/folioharbour-tool.1
expect "share/icons/hicolor/scalable/apps/$id.svg"
for size in 48 64 128 256; do
  png=share/icons/hicolor/${size}x${size}/apps/$id.png
  expect "$png"
  if [ -s "$root/$png" ] && ! file -b "$root/$png" | grep -q "PNG image data, $size x $size,"; then
    echo "wrong picture: $png: $(file -b "$root/$png")"
    fail=1
  fi
done
[ $fail = 0 ] || exit 1

[ -x "$root/bin/folioharbour" ] && [ -x "$root/bin/folioharbour-tool" ]
desktop-file-validate "$root/share/applications/$id.desktop"
appstreamcli validate --no-net --pedantic "$root/share/metainfo/$id.metainfo.xml"
grep -qx "Icon=$id" "$root/share/applications/$id.desktop"
grep -q "<svg " "$root/share/icons/hicolor/scalable/apps/$id.svg"
# The manual page renders without complaints.
warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$root/share/man/man1/folioharbour-tool.1" 2>&1 > /dev/null || true)
if [ -n "$warnings" ]; then
  echo "manual page: $warnings"
  exit 1
fi
echo "install: every file present and valid"
