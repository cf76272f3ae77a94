# Shared by the end-to-end scripts of pravell-gui (sourced): a work folder, a private Xvfb, starting
# the program and finding its window, waiting for a file's bytes. The sourcing script sets GUI and
# lists the tools it needs in TOOLS first.
SKIP=77

for tool in Xvfb xdotool xwininfo ${TOOLS:-}; do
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

# Starts Xvfb on a free display and points DISPLAY at it; skips the test where Xvfb cannot run.
start_x() {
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
}

# Runs pravell-gui on the arguments and waits for its window, whose id is left in WIN.
start_gui() {
  "$GUI" "$@" >"$WORK/gui.out" 2>"$WORK/gui.err" &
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

# The CPU time the program has used so far, in clock ticks.
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$GUI_PID/stat" 2>/dev/null; }

# Waits (up to 20 s) until the program has drawn what its last events asked for and sleeps until
# the next one: its CPU time stands still for a while.
wait_idle() {
  local before after
  for _ in $(seq 40); do
    before=$(cpu_ticks)
    sleep 0.5
    after=$(cpu_ticks)
    [[ -n $before && $before == "$after" ]] && return 0
  done
  fail "pravell-gui never went idle"
}

# Waits up to 5 s for FILE to hold exactly the bytes printf makes of FORMAT; fails with WHAT.
expect_bytes() {  # FILE FORMAT WHAT
  local expected got
  expected=$(printf "$2" | od -An -tx1)
  for _ in $(seq 50); do
    got=$(od -An -tx1 "$1")
    [[ $got == "$expected" ]] && return 0
    sleep 0.1
  done
  fail "$3:$got, expected:$expected"
}
