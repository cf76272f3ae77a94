#!/usr/bin/env bash
# The big-document figures in one run: the buffer's memory with 40 undo steps, then the terminal
# latency tool on pravell and on each other editor named, all on the same generated 8 MiB C file.
#
#   bench/core/big_file.sh [EDITOR...]        e.g. bench/core/big_file.sh vim nano
#
# LATENCY names the latency tool (default: ../shared/tools/latency.sh beside the repository).
set -euo pipefail
here="$(cd "$(dirname "$0")/../.." && pwd)"
latency="${LATENCY:-$here/../shared/tools/latency.sh}"
(cd "$here" && cmake --preset release >/dev/null &&
  cmake --build --preset release --target pravell bench_buffer_memory bench_write_c_file >/dev/null)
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
for editor in "$bin/src/pravell" "$@"; do
  echo "== $editor"
  "$latency" -o "$work/$(basename "$editor")" "$editor" "$file" | sed -n '/^editor:/,$p'
done
