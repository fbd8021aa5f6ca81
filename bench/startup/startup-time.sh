#!/usr/bin/env bash
# Median time from process start until the program's first window is mapped,
# under Xvfb. Usage: startup-time.sh [path/to/folioharbour] [runs] [category file or folder]
# Each run starts on the same prepared home folder, so after the first run it
# measures a normal start (main window with the last category loaded). A
# category file given as third argument replaces category 1 before the runs; a
# folder gives all its category files, e.g. the full ones that
# bench/persistence/format/generate_categories writes. The window is found by
# startup_probe (built beside the program in a -DFH_BUILD_BENCH=ON build),
# which asks the X server every 2 ms; without it, xdotool polls every 5 ms.
set -euo pipefail
program=${1:-build-release/src/app/folioharbour}
runs=${2:-7}
category=${3:-}
program=$(readlink -f "$program")
probe=${PROBE:-$(dirname "$program")/../../bench/startup/startup_probe}

work=$(mktemp -d)
trap 'kill $xvfb_pid 2>/dev/null && wait $xvfb_pid 2>/dev/null; rm -rf "$work"' EXIT
export HOME=$work/home XDG_RUNTIME_DIR=$work/run XDG_DATA_HOME=$work/home/.local/share
mkdir -p "$HOME" "$XDG_RUNTIME_DIR"; chmod 700 "$XDG_RUNTIME_DIR"
# Xvfb picks a free display itself, and does not reset when the last program
# between two runs disconnects: a program starting during a reset cannot
# connect.
Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp -noreset 3>"$work/display" >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
display=:$(head -1 "$work/display")
export DISPLAY=$display QT_QPA_PLATFORM=xcb
ready=0
for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && { ready=1; break; }; sleep 0.1; done
[ "$ready" = 1 ] || { echo "Xvfb did not come up on $display" >&2; exit 1; }

# A first start: accept the welcome dialog so the timed runs are normal starts
# that show the main window with the last category loaded.
"$program" >/dev/null 2>&1 &
pid=$!
until xdotool search --onlyvisible --pid "$pid" >/dev/null 2>&1; do sleep 0.05; done
dialog=$(xdotool search --onlyvisible --pid "$pid" | head -1)
for _ in 1 2; do sleep 0.3; xdotool windowfocus --sync "$dialog" 2>/dev/null; xdotool key Return; done
for _ in $(seq 200); do
  xdotool search --onlyvisible --name 'Folioharbour 2.4' >/dev/null 2>&1 && break
  kill -0 "$pid" 2>/dev/null || { echo "first start failed" >&2; exit 1; }
  sleep 0.05
done
[ -f "$XDG_DATA_HOME/Folioharbour Lite/UserLite.xml" ] || { echo "welcome dialog not accepted" >&2; exit 1; }
kill "$pid"; wait "$pid" 2>/dev/null || true
if [ -d "$category" ]; then
  cp "$category"/*.fhc "$HOME/Documents/Folioharbour Lite/"
elif [ -n "$category" ]; then
  cp "$category" "$HOME/Documents/Folioharbour Lite/01-01-Category.fhc"
fi
if [ -x "$probe" ]; then
  "$probe" --runs "$runs" -- "$program"
  exit
fi

times=()
for i in $(seq "$runs"); do
  start=$(date +%s%N)
  "$program" >/dev/null 2>"$work/stderr" &
  pid=$!
  # The first top-level window of our process that is viewable.
  until xdotool search --onlyvisible --pid "$pid" >/dev/null 2>&1; do
    if ! kill -0 "$pid" 2>/dev/null; then
      echo "program ended before showing a window:" >&2
      cat "$work/stderr" >&2
      exit 1
    fi
    sleep 0.005
  done
  end=$(date +%s%N)
  times+=($(( (end - start) / 1000000 )))
  kill "$pid"; wait "$pid" 2>/dev/null || true
done
sorted=($(printf '%s\n' "${times[@]}" | sort -n))
echo "runs: ${times[*]} ms"
echo "median time to first window: ${sorted[$(( ${#sorted[@]} / 2 ))]} ms"
