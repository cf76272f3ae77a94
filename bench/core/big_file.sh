#!/usr/bin/env bash
# The big-document figures in one run: the buffer's memory with 40 undo steps, then the terminal
# latency tool on pravell and on each other editor named, all on the same generated 8 MiB C file.
#
#   bench/core/big_file.sh [EDITOR...]        default: "vim --clean" nano
#
# An editor is a command of shell words (quote it as one argument). nano is installed with apt-get
# when it is missing. LATENCY names the latency tool (default: ../shared/tools/latency.sh beside
# the repository, else /work/shared/tools/latency.sh); LAT_ARGS adds options to it (default:
# -n 40, so the typing makes 40 edits).
# pravell uses the tool's own preset: Ctrl+End, Up, typing "x", Ctrl+Q twice.
# Last comes the floor for pravell's screen: bench_screen_replay shows the screen pravell shows
# at the end of the file (captured in a 120x40 tmux) and answers each key without any work, so
# what it measures is what tmux's handling of that screen costs any program.
set -euo pipefail
here="$(cd "$(dirname "$0")/../.." && pwd)"
latency="${LATENCY:-$here/../shared/tools/latency.sh}"
[ -x "$latency" ] || [ -n "${LATENCY:-}" ] || latency=/work/shared/tools/latency.sh
(cd "$here" && cmake --preset release >/dev/null &&
  cmake --build --preset release --target pravell bench_buffer_memory bench_write_c_file bench_screen_replay >/dev/null)
bin="$here/build/release"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
file="$work/big.c"
"$bin/bench/core/bench_write_c_file" "$file"
echo "== buffer, 40 separate edits at the end"
"$bin/bench/core/bench_buffer_memory" "$file" 40
if [ ! -x "$latency" ]; then
  echo "no latency tool at $latency; set LATENCY" >&2
  exit 0
fi
[ $# -gt 0 ] || set -- "vim --clean" nano
for editor in "$@"; do
  if [ "${editor%% *}" = nano ] && ! command -v nano >/dev/null; then
    apt-get install -y -qq nano >/dev/null || echo "could not install nano" >&2
  fi
done
read -r -a lat_args <<<"${LAT_ARGS:--n 40}"
for editor in "$bin/src/pravell" "$@"; do
  if ! command -v "${editor%% *}" >/dev/null; then
    echo "== $editor: not installed" >&2
    continue
  fi
  echo "== $editor"
  out="$work/$(basename "${editor%% *}")"
  "$latency" "${lat_args[@]}" -o "$out" "$editor" "$file" | sed -n '/^editor:/,$p'
done

echo "== floor: pravell's screen at the end of the file, no work per key"
sock="$work/tmux.sock"
tmux -S "$sock" -f /dev/null new-session -d -s cap -x 120 -y 40 "$bin/src/pravell $file"
sleep 1
tmux -S "$sock" send-keys -t cap C-End
for _ in $(seq 600); do
  tmux -S "$sock" capture-pane -p -t cap | grep -q "Ln $(wc -l <"$file")," && break
  sleep 0.05
done
# The view is coloured once the parse ahead reaches it: capture when the screen stays the same.
for _ in $(seq 40); do
  tmux -S "$sock" capture-pane -p -e -N -t cap >"$work/screen.txt"
  sleep 0.25
  tmux -S "$sock" capture-pane -p -e -N -t cap | cmp -s - "$work/screen.txt" && break
done
tmux -S "$sock" kill-server
# The generated file repeats this line, so it is both among its first lines and on that screen.
LAT_END=Down LAT_QUIT='C-q|C-q' LAT_MARKER="int line_count = 0, tab_count = 0;" \
  "$latency" "${lat_args[@]}" -o "$work/floor" "$bin/bench/ui/bench_screen_replay $work/screen.txt" "$file" |
  sed -n '/^editor:/,$p'
