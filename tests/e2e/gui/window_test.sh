#!/usr/bin/env bash
# End to end: pravell-gui opens its window on a folder in a real X server (Xvfb), with the right
# title and size and the panels' fills; Ctrl+Q and SIGTERM close it with status 0; without a
# display it stops with "Error: " and status 1.
#   window_test.sh path/to/pravell-gui
set -uo pipefail
GUI=$1
HERE=$(cd "$(dirname "$0")" && pwd)
SKIP=77

for tool in Xvfb xdotool xwininfo xprop import convert; do
  if ! command -v "$tool" >/dev/null; then
    echo "SKIP: $tool is not installed (packages xvfb, xdotool, x11-utils, imagemagick)"
    exit $SKIP
  fi
done

WORK=$(mktemp -d /tmp/pravell-e2e-gui-XXXXXX)
XVFB_PID=
GUI_PID=
cleanup() {
  [[ -n $GUI_PID ]] && kill "$GUI_PID" 2>/dev/null
  [[ -n $XVFB_PID ]] && kill "$XVFB_PID" 2>/dev/null
  rm -rf "$WORK"
}
trap cleanup EXIT
fail() { echo "FAIL: $*"; [[ -f $WORK/gui.err ]] && sed 's/^/  gui: /' "$WORK/gui.err" | head -40; exit 1; }

# In a sanitizer build the display stack (Mesa, libX11, D-Bus) leaks at exit from libraries SDL has
# already unloaded, so no suppression can name them; leaks of our own code are the headless tests'.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
export PRAVELL_BACKEND=x11

# Without any display: a toolkit error, never a silent run without a window.
out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER timeout 20 "$GUI" "$WORK" 2>&1 >/dev/null)
rc=$?
[[ $rc -eq 1 ]] || fail "without a display the status is $rc, not 1"
[[ $out == "Error: "* ]] || fail "without a display stderr is: $out"

# A library that cannot be loaded is named in the error.
mkdir "$WORK/libs" && : >"$WORK/libs/libSDL2-2.0.so.0"
out=$(LD_LIBRARY_PATH="$WORK/libs" timeout 20 "$GUI" "$WORK" 2>&1 >/dev/null)
rc=$?
[[ $rc -eq 1 && $out == "Error: "*libSDL2-2.0.so.0* ]] || fail "unloadable SDL: status $rc, stderr: $out"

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

mkdir -p "$WORK/ws/src"
printf 'fn main() {}\n' >"$WORK/ws/src/main.rs"

start() {
  "$GUI" "$WORK/ws" >"$WORK/gui.out" 2>"$WORK/gui.err" &
  GUI_PID=$!
  WIN=
  for _ in $(seq 100); do
    WIN=$(xdotool search --name '^pravell$' 2>/dev/null | head -1)
    [[ -n $WIN ]] && break
    kill -0 "$GUI_PID" 2>/dev/null || fail "pravell-gui ended before its window appeared"
    sleep 0.1
  done
  [[ -n $WIN ]] || fail "no window titled pravell"
}

# Waits for the program to end; its status in RC.
finish() {
  for _ in $(seq 100); do kill -0 "$GUI_PID" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$GUI_PID" 2>/dev/null && fail "pravell-gui still runs after $1"
  wait "$GUI_PID"
  RC=$?
  GUI_PID=
}

pixel() { convert "$WORK/shot.png" -format "%[hex:u.p{$1,$2}]" info: 2>/dev/null | cut -c1-6; }

start
info=$(xwininfo -id "$WIN")
grep -q "\"pravell\"" <<<"$info" || fail "title: $info"
grep -q "Width: 1100" <<<"$info" || fail "width: $info"
grep -q "Height: 720" <<<"$info" || fail "height: $info"
hints=$(xprop -id "$WIN" WM_NORMAL_HINTS)
grep -q "minimum size: 640 by 400" <<<"$hints" || fail "minimum size: $hints"
X=$(awk '/Absolute upper-left X/ {print $4}' <<<"$info")
Y=$(awk '/Absolute upper-left Y/ {print $4}' <<<"$info")

# The fills: both bars and the explorer BAR_BG, the editor area the theme's background.
ok=
for _ in $(seq 50); do
  import -window root "$WORK/shot.png" 2>/dev/null
  explorer=$(pixel $((X + 120)) $((Y + 360)))
  editor=$(pixel $((X + 700)) $((Y + 360)))
  top=$(pixel $((X + 700)) $((Y + 1)))
  bottom=$(pixel $((X + 700)) $((Y + 718)))
  if [[ $explorer == 232832 && $editor == 2B303B && $top == 232832 && $bottom == 232832 ]]; then ok=1; break; fi
  sleep 0.1
done
[[ -n $ok ]] || fail "fills: explorer $explorer editor $editor top $top bottom $bottom (shot in $WORK)"
[[ -n ${PRAVELL_E2E_SHOT:-} ]] && cp "$WORK/shot.png" "$PRAVELL_E2E_SHOT"

xdotool windowfocus --sync "$WIN" 2>/dev/null || xdotool windowfocus "$WIN"
sleep 0.2
# Ctrl+B hides the explorer: the editor's fill takes its place.
xdotool key ctrl+b
for _ in $(seq 50); do
  import -window root "$WORK/shot.png" 2>/dev/null
  explorer=$(pixel $((X + 120)) $((Y + 360)))
  [[ $explorer == 2B303B ]] && break
  sleep 0.1
done
[[ $explorer == 2B303B ]] || fail "Ctrl+B left the explorer at $explorer"
xdotool key ctrl+q
finish "Ctrl+Q"
[[ $RC -eq 0 ]] || fail "status after Ctrl+Q: $RC"

# SIGTERM arrives as a close request; nothing is modified, so the window closes.
start
sleep 0.5
kill -TERM "$GUI_PID"
finish "SIGTERM"
[[ $RC -eq 0 ]] || fail "status after SIGTERM: $RC"

echo "PASS"
