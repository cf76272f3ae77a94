#!/usr/bin/env bash
# End to end in a real X server (Xvfb): a click gives the editor the keyboard, keys and typed text
# (accents and a character beyond U+FFFF among them) edit the document in the order they were sent,
# and Ctrl+S writes exactly those bytes; CR LF line ends and a byte-order mark survive editing.
#   editor_test.sh path/to/pravell-gui
set -uo pipefail
GUI=$1
HERE=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=x11.sh
. "$HERE/x11.sh"
start_x

# Starts the program again on the document and clicks into the editor, which gives it the keyboard.
reopen() {
  kill "$GUI_PID" 2>/dev/null
  wait "$GUI_PID" 2>/dev/null
  start_gui "$WORK/ws/doc.txt"
  xdotool windowfocus --sync "$WIN" 2>/dev/null || xdotool windowfocus "$WIN"
  sleep 0.5
  xdotool mousemove --window "$WIN" 900 300 click 1
  sleep 0.3
}

mkdir -p "$WORK/ws"
printf 'first\nsecond\n' >"$WORK/ws/doc.txt"
start_gui "$WORK/ws/doc.txt"
xdotool windowfocus --sync "$WIN" 2>/dev/null || xdotool windowfocus "$WIN"
sleep 0.5

# Typed before any click: the editor does not have the keyboard yet.
xdotool type --delay 20 "zz"
# A click below the text, still inside the editor, gives it the keyboard.
xdotool mousemove --window "$WIN" 900 300 click 1
sleep 0.3
xdotool key --delay 20 ctrl+Home End
xdotool type --delay 20 " ol"
# Characters outside the keyboard map are typed through a key that xdotool maps for a moment; the
# program reads the key's meaning when it next takes its events, which may be after the map has
# changed back while it is busy drawing, so each such character is typed while it is idle.
wait_idle
xdotool type --delay 400 "á"
wait_idle
xdotool type --delay 20 " "
wait_idle
xdotool type --delay 400 "😀"
sleep 0.3
xdotool key --delay 20 BackSpace Down End
xdotool type --delay 20 "!"
xdotool key --delay 20 ctrl+Home Return
sleep 0.3
xdotool key ctrl+s

expect_bytes "$WORK/ws/doc.txt" '\nfirst olá \nsecond!\n' "saved bytes"

# A character beyond U+FFFF survives editing around it and saving.
printf 'a\xf0\x9f\x98\x80b\n' >"$WORK/ws/doc.txt"
reopen
xdotool key --delay 20 ctrl+Home Delete End
xdotool type --delay 20 "c"
sleep 0.3
xdotool key ctrl+s
expect_bytes "$WORK/ws/doc.txt" '\xf0\x9f\x98\x80bc\n' "saved bytes around U+1F600"

# CR LF line ends and a byte-order mark stay as they were: nothing is typed before the mark, End
# stops before the CR, Enter in such a line breaks it with CR LF.
printf '\xef\xbb\xbfline1\r\nline2\r\n' >"$WORK/ws/doc.txt"
reopen
xdotool key --delay 20 ctrl+Home
xdotool type --delay 20 "Z"
xdotool key --delay 20 End
xdotool type --delay 20 "X"
xdotool key --delay 20 Down End Return
xdotool type --delay 20 "y"
sleep 0.3
xdotool key ctrl+s
expect_bytes "$WORK/ws/doc.txt" '\xef\xbb\xbfZline1X\r\nline2\r\ny\r\n' "saved bytes with CR LF and a byte-order mark"

kill "$GUI_PID" 2>/dev/null
wait "$GUI_PID" 2>/dev/null
GUI_PID=
echo "PASS"
