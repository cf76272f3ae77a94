#!/usr/bin/env bash
# CPU cost of one key press in the running terminal program, caches as cold as between a person's
# key presses: pravell runs in a private tmux on a generated 8 MiB C file, jumps to its end, then
# `perf stat` counts the CPU time (task-clock) over N presses of Up and N typed characters, one
# press every 30 ms.
#
#   bench/ui/key_cost.sh [N]        default N: 40; needs perf (Debian's linux-perf) and tmux
set -euo pipefail
here="$(cd "$(dirname "$0")/../.." && pwd)"
n="${1:-40}"
command -v perf >/dev/null || { echo "key_cost: needs perf (apt-get install linux-perf)" >&2; exit 2; }
(cd "$here" && cmake --preset release >/dev/null &&
  cmake --build --preset release --target pravell bench_write_c_file >/dev/null)
work="$(mktemp -d)"
sock="$work/tmux.sock"
trap 'tmux -S "$sock" kill-server 2>/dev/null; rm -rf "$work"' EXIT
mkdir "$work/ws"
"$here/build/release/bench/core/bench_write_c_file" "$work/ws/big.c"
tmux -S "$sock" -f /dev/null new-session -d -s k -x 120 -y 40 "$here/build/release/src/pravell $work/ws/big.c"
sleep 1
tmux -S "$sock" send-keys -t k C-End
last="$(wc -l <"$work/ws/big.c")"
for _ in $(seq 600); do
  tmux -S "$sock" capture-pane -p -t k | grep -q "Ln $last," && break
  sleep 0.05
done
pid="$(tmux -S "$sock" list-panes -t k -F '#{pane_pid}')"
measure() {  # name key
  perf stat -x, -e task-clock -p "$pid" -o "$work/stat" &
  local perf_pid=$!
  sleep 0.3
  for _ in $(seq "$n"); do
    tmux -S "$sock" send-keys -t k "$2"
    sleep 0.03
  done
  sleep 0.2
  kill -INT "$perf_pid"
  wait "$perf_pid" || true
  awk -F, -v n="$n" -v name="$1" '
    /task-clock/ { ms = $1 }
    END { printf "%-8s %6.3f ms CPU/key\n", name, ms / n }' "$work/stat"
}
measure Up Up
measure typing x
