#!/usr/bin/env bash
# The terminal program on one-line files and right after opening a big one, on a 120x40
# pseudo-terminal (bench/ui/pty_keys.py; no tmux in the timed path):
#   - a 5 MB single line: typing, Left, End (alternating with Home) per key;
#   - an 8 MiB single line: 300 separate edits (a character, then Left), peak resident memory;
#   - a 65 000-byte minified line: typing per key;
#   - the 8 MiB C file: Ctrl+End right after the first screen, then one-row scrolls (bytes).
#
#   bench/ui/long_lines.sh        PRAVELL=path overrides build/release/src/pravell, EDITS=n the 300
set -euo pipefail
here="$(cd "$(dirname "$0")/../.." && pwd)"
if [ -z "${PRAVELL:-}" ]; then
  (cd "$here" && cmake --preset release >/dev/null &&
    cmake --build --preset release --target pravell bench_write_c_file >/dev/null)
fi
keys="/usr/bin/python3 $here/bench/ui/pty_keys.py"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
# Minified JavaScript: functions one after another with nothing between them.
python3 - "$work" <<'EOF'
import sys
unit = 'function handleValue_%d(a,b){var c=a+b*%d;return c>10?"big":"small";}'
def write(name, size):
    parts, n, i = [], 0, 0
    while n < size:
        parts.append(unit % (i, i)); n += len(parts[-1]); i += 1
    open(sys.argv[1] + "/" + name, "w").write("".join(parts)[:size] + "\n")
write("line5m.js", 5_000_000)
write("line8m.js", 8 * 1024 * 1024 - 1)
write("line65k.js", 65_000)
EOF
"$here/build/release/bench/core/bench_write_c_file" "$work/big.c"
echo "== 5 MB single line"
$keys "$work/line5m.js" 'x*20' 'Left*20' 'End,Home*10'
echo "== 8 MiB single line, ${EDITS:-300} separate edits"
$keys --rss "$work/line8m.js" "x,Left*${EDITS:-300}"
echo "== 65 000-byte minified line, typing"
$keys "$work/line65k.js" 'x*10'
echo "== 8 MiB C file: Ctrl+End right after the first screen"
$keys --hold 0 "$work/big.c" 'C-End'
echo "== 8 MiB C file: moves within the view, then one-row scrolls"
$keys "$work/big.c" 'Down*37' 'Down*20' 'Up*37' 'Up*20'
