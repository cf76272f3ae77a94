#!/usr/bin/env bash
# CPU cost of a key press in the real window under Xvfb (software GL): pravell-gui (release build)
# opens a generated document, the colours of all of it are left to arrive, a click gives the
# editor the keyboard, then `perf stat` counts the CPU time (task-clock) over N presses of each key,
# one every 60 ms. Every event draws one frame and then SETTLE_FRAMES more, so a figure covers
# about four frames, rendering included. Also the CPU time of two idle seconds, and the time from
# start to the window with the text drawn.
#
#   bench/gui/xvfb_keys.sh [c|js|small] [N]
# c: the 8 MiB C file (the default), js: the minified library, small: three lines of C, for the cost
# of the frames themselves; N defaults to 40. Needs perf, Xvfb, xdotool and imagemagick.
set -uo pipefail
here="$(cd "$(dirname "$0")/../.." && pwd)"
kind="${1:-c}"
n="${2:-40}"
command -v perf >/dev/null || { echo "xvfb_keys: needs perf (apt-get install linux-perf)" >&2; exit 2; }
TOOLS=import
# shellcheck source=xvfb_document.sh
. "$here/bench/gui/xvfb_document.sh"

# Start-up: until the window's screenshot shows more than the background.
start=$(date +%s%N)
start_gui "$doc"
for _ in $(seq 100); do
  colours=$(import -window root -crop 600x300+300+100 -format '%k' info: 2>/dev/null || echo 0)
  [[ $colours -gt 8 ]] && break
done
echo "window with text after  $(( ($(date +%s%N) - start) / 1000000 )) ms (screenshots every ~0.1 s)"
xdotool windowfocus --sync "$WIN" 2>/dev/null || xdotool windowfocus "$WIN"
sleep 8  # the colours of the whole document arrive in slices
xdotool mousemove --window "$WIN" 900 300 click 1
sleep 0.5

measure() {  # name keys-or-text
  perf stat -x, -e task-clock -p "$GUI_PID" -o "$WORK/stat" &
  local perf_pid=$!
  sleep 0.3
  for _ in $(seq "$n"); do
    if [[ $1 == typing ]]; then xdotool type "x"; else xdotool key "$2"; fi
    sleep 0.06
  done
  sleep 0.3
  kill -INT "$perf_pid"
  wait "$perf_pid" 2>/dev/null
  awk -F, -v n="$n" -v name="$1" '
    /task-clock/ { ms = $1 }
    END { printf "%-10s %7.2f ms CPU per key (about four frames)\n", name, ms / n }' "$WORK/stat"
}
measure typing x
measure Down Down
measure Up Up
measure Page_Down Page_Down
measure Page_Up Page_Up
perf stat -x, -e task-clock -p "$GUI_PID" -o "$WORK/stat" sleep 2 2>/dev/null
awk -F, '/task-clock/ { printf "idle       %7.2f ms CPU in 2 s\n", $1 }' "$WORK/stat"
