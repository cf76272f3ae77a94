#!/usr/bin/env bash
# End to end in a real X server (Xvfb): a click gives the editor the keyboard, keys and typed text
# (accents and a character beyond U+FFFF among them) edit the document in the order they were sent,
# and Ctrl+S writes exactly those bytes.
#   editor_test.sh path/to/pravell-gui
set -uo pipefail
GUI=$1
SKIP=77

for tool in Xvfb xdotool xwininfo; do
  if ! command -v "$tool" >/dev/null; then
    echo "SKIP: $tool is not installed (packages xvfb, xdotool, x11-utils)"
    exit $SKIP
  fi
done

WORK=$(mktemp -d /tmp/pravell-e2e-editor-XXXXXX)
XVFB_PID=
GUI_PID=
cleanup() {
  [[ -n $GUI_PID ]] && kill "$GUI_PID" 2>/dev/null
  [[ -n $XVFB_PID ]] && kill "$XVFB_PID" 2>/dev/null
  rm -rf "$WORK"
}
trap cleanup EXIT
fail() { echo "FAIL: $*"; [[ -f $WORK/gui.err ]] && sed 's/^/  gui: /' "$WORK/gui.err" | head -40; exit 1; }
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
export PRAVELL_BACKEND=x11

exec 3>"$WORK/display"
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp >"$WORK/xvfb.log" 2>&1 &
XVFB_PID=$!
exec 3>&-
for _ in $(seq 50); do [[ -s $WORK/display ]] && break; sleep 0.1; done
if [[ ! -s $WORK/display ]] || ! kill -0 "$XVFB_PID" 2>/dev/null; then
  echo "SKIP: Xvfb cannot run here: $(head -3 "$WORK/xvfb.log")"
  exit $SKIP
fi
export DISPLAY=":$(head -1 "$WORK/display")"
unset WAYLAND_DISPLAY SDL_VIDEODRIVER

mkdir -p "$WORK/ws"
printf 'first\nsecond\n' >"$WORK/ws/doc.txt"
"$GUI" "$WORK/ws/doc.txt" >"$WORK/gui.out" 2>"$WORK/gui.err" &
GUI_PID=$!
WIN=
for _ in $(seq 100); do
  WIN=$(xdotool search --name '^pravell$' 2>/dev/null | head -1)
  [[ -n $WIN ]] && break
  kill -0 "$GUI_PID" 2>/dev/null || fail "pravell-gui ended before its window appeared"
  sleep 0.1
done
[[ -n $WIN ]] || fail "no window titled pravell"
xdotool windowfocus --sync "$WIN" 2>/dev/null || xdotool windowfocus "$WIN"
sleep 0.5

# Typed before any click: the editor does not have the keyboard yet.
xdotool type --delay 20 "zz"
# A click below the text, still inside the editor, gives it the keyboard.
xdotool mousemove --window "$WIN" 900 300 click 1
sleep 0.3
xdotool key --delay 20 ctrl+Home End
xdotool type --delay 20 " ol"
# Characters outside the keyboard map are typed through a key that xdotool maps for a moment;
# a slow pace lets the program read each one before the map changes back.
xdotool type --delay 250 "á 😀"
sleep 0.3
xdotool key --delay 20 BackSpace Down End
xdotool type --delay 20 "!"
xdotool key --delay 20 ctrl+Home Return
sleep 0.3
xdotool key ctrl+s

expected=$(printf '\nfirst olá \nsecond!\n' | od -An -tx1)
for _ in $(seq 50); do
  got=$(od -An -tx1 "$WORK/ws/doc.txt")
  [[ $got == "$expected" ]] && break
  sleep 0.1
done
[[ $got == "$expected" ]] || fail "saved bytes:$got, expected:$expected"

# A character beyond U+FFFF survives editing around it and saving.
printf 'a\xf0\x9f\x98\x80b\n' >"$WORK/ws/doc.txt"
kill "$GUI_PID" 2>/dev/null
wait "$GUI_PID" 2>/dev/null
"$GUI" "$WORK/ws/doc.txt" >"$WORK/gui.out" 2>"$WORK/gui.err" &
GUI_PID=$!
WIN=
for _ in $(seq 100); do
  WIN=$(xdotool search --name '^pravell$' 2>/dev/null | head -1)
  [[ -n $WIN ]] && break
  sleep 0.1
done
[[ -n $WIN ]] || fail "no window titled pravell the second time"
xdotool windowfocus --sync "$WIN" 2>/dev/null || xdotool windowfocus "$WIN"
sleep 0.5
xdotool mousemove --window "$WIN" 900 300 click 1
sleep 0.3
xdotool key --delay 20 ctrl+Home Delete End
xdotool type --delay 20 "c"
sleep 0.3
xdotool key ctrl+s
expected=$(printf '\xf0\x9f\x98\x80bc\n' | od -An -tx1)
for _ in $(seq 50); do
  got=$(od -An -tx1 "$WORK/ws/doc.txt")
  [[ $got == "$expected" ]] && break
  sleep 0.1
done
[[ $got == "$expected" ]] || fail "saved bytes around U+1F600:$got, expected:$expected"

kill "$GUI_PID" 2>/dev/null
wait "$GUI_PID" 2>/dev/null
GUI_PID=
echo "PASS"
