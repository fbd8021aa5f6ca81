#!/usr/bin/env bash
# Installs a built package into a fresh Debian 12 root (debootstrap) and starts
# the program there from its desktop entry, on the X display given.
# Usage: try-deb-clean.sh PACKAGE.deb [ROOT_FOLDER] [DISPLAY]
# Needs root, network access to a Debian mirror and, for the start, an X server.
set -euo pipefail
deb=$(realpath "$1")
root=${2:-/var/tmp/folioharbour-clean-root}
display=${3:-${DISPLAY:-}}
command -v debootstrap > /dev/null || apt-get install -y debootstrap
[ -d "$root/usr" ] || debootstrap --variant=minbase bookworm "$root" http://deb.debian.org/debian
cp /etc/resolv.conf "$root/etc/resolv.conf"
cp "$deb" "$root/tmp/"
mount -t proc proc "$root/proc"
trap 'umount "$root/tmp/.X11-unix" 2> /dev/null || true; umount "$root/proc"' EXIT
chroot "$root" bash -c "apt-get update -q && DEBIAN_FRONTEND=noninteractive apt-get install -y -q /tmp/$(basename "$deb")"
entry=$(ls "$root"/usr/share/applications/*.desktop)
command=$(grep '^Exec=' "$entry" | head -1 | cut -d= -f2 | sed 's/ %[fFuU]//')
echo "installed; the menu entry starts: $command"
[ -n "$display" ] || exit 0
mkdir -p "$root/tmp/.X11-unix"
mount --bind /tmp/.X11-unix "$root/tmp/.X11-unix"
chroot "$root" bash -c "mkdir -p /tmp/home /tmp/runtime && chmod 700 /tmp/runtime &&
  HOME=/tmp/home XDG_RUNTIME_DIR=/tmp/runtime DISPLAY=$display timeout 10 $command; [ \$? -eq 124 ]" &&
  echo "the program ran for 10 seconds from its menu entry"
