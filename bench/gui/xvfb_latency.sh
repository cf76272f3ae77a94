#!/usr/bin/env bash
# Time from a key press to the first frame presented after it, in the real window under Xvfb
# (software GL): pravell-gui (release build) opens a generated document and is left to colour all
# of it, a click gives the editor the keyboard, then strace timestamps the main thread's calls
# while N keys are sent 250 ms apart. A key wakes the loop from its wait; the first present after
# it is the writev of 44 bytes to the X socket that follows the renderer's threads. strace slows
# every call it records, so the figures are upper bounds; compare documents, not absolutes.
#
#   bench/gui/xvfb_latency.sh [c|js|small] [KEY] [N]
# c: the 8 MiB C file (the default), js: the minified library, small: three lines of C (the cost of
# rendering and the window shell alone); KEY is an xdotool key name, or x (the default) to type it.
set -uo pipefail
here="$(cd "$(dirname "$0")/../.." && pwd)"
kind="${1:-c}"
key="${2:-x}"
n="${3:-16}"
command -v strace >/dev/null || { echo "xvfb_latency: needs strace" >&2; exit 2; }
# shellcheck source=xvfb_document.sh
. "$here/bench/gui/xvfb_document.sh"
start_gui "$doc"
sleep 9  # the colours of the whole document arrive in slices
xdotool windowfocus --sync "$WIN" 2>/dev/null || xdotool windowfocus "$WIN"
xdotool mousemove --window "$WIN" 900 300 click 1
[[ $kind == js ]] && xdotool key ctrl+Home Down  # on the longest line
sleep 1
strace -tt -e trace=poll,recvmsg,writev -o "$WORK/trace" -p "$GUI_PID" 2>/dev/null &
tracer=$!
sleep 1
for _ in $(seq "$n"); do
  if [[ $key == x ]]; then xdotool type x; else xdotool key "$key"; fi
  sleep 0.25
done
sleep 0.3
kill -INT "$tracer"
wait "$tracer" 2>/dev/null
awk -v name="$kind $key" '
  function t(s,  a) { split(s, a, ":"); return a[1] * 3600 + a[2] * 60 + a[3] }
  $2 !~ /^<\.\.\./ {
    now = t($1)
    if (last && now - last > 0.1) { wake = now; done = 0 }
    if (wake && !done && $2 ~ /^writev/ && $NF == 44 && now - wake > 0.002) { v[++k] = now - wake; done = 1 }
    last = now
  }
  END {
    for (i = 1; i <= k; i++) { s += v[i]; if (v[i] > m) m = v[i] }
    printf "%-14s key to present: mean %5.1f ms, max %5.1f ms over %d keys\n", name, s / k * 1000, m * 1000, k
  }' "$WORK/trace"
