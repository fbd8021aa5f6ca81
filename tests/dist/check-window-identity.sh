#!/usr/bin/env bash
# Starts the real program on a private X server and checks that its window
# carries the class the desktop entry names (so docks group it with the menu
# entry) and an icon. Run under xvfb-run.
# Usage: check-window-identity.sh PROGRAM DESKTOP_FILE
set -euo pipefail
program=$1
desktop=$2
home=$(mktemp -d)
pid=
cleanup() {
  if [ -n "$pid" ]; then kill "$pid" 2> /dev/null || true; wait "$pid" 2> /dev/null || true; fi
  rm -rf "$home"
}
trap cleanup EXIT

mkdir -m 700 "$home/runtime"
HOME=$home XDG_DATA_HOME=$home/data XDG_CONFIG_HOME=$home/config XDG_RUNTIME_DIR=$home/runtime \
  "$program" &
pid=$!

wmclass=$(sed -n 's/^StartupWMClass=//p' "$desktop")
window=$(timeout 60 xdotool search --sync --onlyvisible --class "^$wmclass\$" | head -n 1)
echo "window $window: $(xprop -id "$window" WM_CLASS)"
xprop -id "$window" WM_CLASS | grep -q "= \"folioharbour\", \"$wmclass\"\$"
# Read the whole (large) property first: grep -q would cut xprop off mid-write.
icon=$(xprop -id "$window" _NET_WM_ICON)
case "$icon" in "_NET_WM_ICON(CARDINAL) = "*) ;; *) echo "no window icon"; exit 1 ;; esac
echo "window class and icon as the desktop entry says"
