#!/usr/bin/env bash
# End to end: pravell-gui opens its window on a folder in a real X server (Xvfb), with the right
# title, class and size and the panels' fills, and uses no CPU while idle; Ctrl+Q and SIGTERM close
# it with status 0; without a display, or with one that does not answer, it stops with "Error: "
# naming the display and status 1.
#   window_test.sh path/to/pravell-gui
set -uo pipefail
GUI=$1
HERE=$(cd "$(dirname "$0")" && pwd)
TOOLS="xprop import convert"
# shellcheck source=x11.sh
. "$HERE/x11.sh"

# Without any display: a toolkit error, never a silent run without a window.
out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER timeout 20 "$GUI" "$WORK" 2>&1 >/dev/null)
rc=$?
[[ $rc -eq 1 ]] || fail "without a display the status is $rc, not 1"
[[ $out == "Error: "*"(no display"* ]] || fail "without a display stderr is: $out"
# A display that does not answer is named.
out=$(env -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER DISPLAY=:987 timeout 20 "$GUI" "$WORK" 2>&1 >/dev/null)
rc=$?
[[ $rc -eq 1 && $out == 'Error: Toolkit { stage: "SDL_Init", message: "'*'(DISPLAY=:987)" }' ]] ||
  fail "display :987: status $rc, stderr: $out"

start_x

mkdir -p "$WORK/ws/src"
printf 'fn main() {}\n' >"$WORK/ws/src/main.rs"

# Waits for the program to end; its status in RC.
finish() {
  for _ in $(seq 100); do kill -0 "$GUI_PID" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$GUI_PID" 2>/dev/null && fail "pravell-gui still runs after $1"
  wait "$GUI_PID"
  RC=$?
  GUI_PID=
}

pixel() { convert "$WORK/shot.png" -format "%[hex:u.p{$1,$2}]" info: 2>/dev/null | cut -c1-6; }

start_gui "$WORK/ws"
info=$(xwininfo -id "$WIN")
grep -q "\"pravell\"" <<<"$info" || fail "title: $info"
grep -q "Width: 1100" <<<"$info" || fail "width: $info"
grep -q "Height: 720" <<<"$info" || fail "height: $info"
hints=$(xprop -id "$WIN" WM_NORMAL_HINTS)
grep -q "minimum size: 640 by 400" <<<"$hints" || fail "minimum size: $hints"
class=$(xprop -id "$WIN" WM_CLASS)
[[ $class == 'WM_CLASS(STRING) = "pravell", "pravell"' ]] || fail "class: $class"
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

# Idle, the window draws nothing: its CPU time stands still.
wait_idle
ticks=$(cpu_ticks)
sleep 2
[[ $(cpu_ticks) == "$ticks" ]] || fail "the idle window used CPU time: $ticks, then $(cpu_ticks) ticks"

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
start_gui "$WORK/ws"
sleep 0.5
kill -TERM "$GUI_PID"
finish "SIGTERM"
[[ $RC -eq 0 ]] || fail "status after SIGTERM: $RC"

echo "PASS"
