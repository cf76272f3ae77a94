"""Runs a program in a private tmux server at a fixed size: send keys, read the screen.

Every wait has a time-out. Each Session gets its own tmux socket, so cleanup kills only the server
that this test started."""

import os
import re
import subprocess
import time
import uuid

PRAVELL = os.environ.get("PRAVELL_BIN", "pravell")
PRAVELL_GUI = os.environ.get("PRAVELL_GUI_BIN", "pravell-gui")
DEFAULT_TIMEOUT = float(os.environ.get("PRAVELL_E2E_TIMEOUT", "10"))


class Session:
    def __init__(self, args, cwd=None, width=80, height=24, env=None, program=None):
        self.socket = "pravell-e2e-" + uuid.uuid4().hex[:12]
        self.name = "t"
        command = [program or PRAVELL] + list(args)
        full_env = {"TERM": "xterm-256color", "PATH": os.environ.get("PATH", "")}
        full_env.update(env or {})
        env_args = [f"{k}={v}" for k, v in full_env.items()]
        # A shell stays in the pane after the program ends and prints its exit status, so the
        # screen and cursor it left behind can still be read.
        wrapper = 'printf "\\033[H\\033[2J"; "$@"; echo "[exit $?]"; exec sleep 600'
        self._tmux("-f", "/dev/null", "new-session", "-d", "-s", self.name, "-x", str(width),
                   "-y", str(height), "-c", cwd or os.getcwd(), "env", "-i", *env_args,
                   "sh", "-c", wrapper, "sh", *command)
        self._tmux("set-option", "-g", "escape-time", "0")

    def _tmux(self, *args, check=True):
        return subprocess.run(["tmux", "-L", self.socket, *args], capture_output=True, text=True,
                              check=check, timeout=DEFAULT_TIMEOUT)

    def close(self):
        self._tmux("kill-server", check=False)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()

    def send(self, *keys):
        """tmux key names ("C-q", "Enter", "Up") or literal text given as ("-l", text)."""
        self._tmux("send-keys", "-t", self.name, *keys)

    def type(self, text):
        self._tmux("send-keys", "-t", self.name, "-l", text)

    def resize(self, width, height):
        self._tmux("resize-window", "-t", self.name, "-x", str(width), "-y", str(height))

    def screen(self, colors=False):
        args = ["capture-pane", "-p", "-t", self.name]
        if colors:
            args += ["-e", "-N"]  # -N keeps trailing blanks, whose colours matter
        return self._tmux(*args).stdout

    def lines(self):
        return self.screen().split("\n")

    def cursor(self):
        out = self._tmux("display-message", "-p", "-t", self.name,
                         "#{cursor_x} #{cursor_y} #{cursor_flag}").stdout.split()
        return int(out[0]), int(out[1]), out[2] == "1"

    def alternate_screen(self):
        return self._tmux("display-message", "-p", "-t", self.name, "#{alternate_on}").stdout.strip() == "1"

    def pane_tty(self):
        return self._tmux("display-message", "-p", "-t", self.name, "#{pane_tty}").stdout.strip()

    def program_pid(self):
        """The program's process: the one child of the pane's shell."""
        shell = self._tmux("display-message", "-p", "-t", self.name, "#{pane_pid}").stdout.strip()
        out = subprocess.run(["pgrep", "-P", shell], capture_output=True, text=True).stdout.split()
        return int(out[0]) if out else None

    def exit_status(self):
        m = re.search(r"\[exit (\d+)\]", self.screen())
        return int(m.group(1)) if m else None

    def wait_until(self, predicate, what, timeout=DEFAULT_TIMEOUT):
        deadline = time.monotonic() + timeout
        while True:
            if predicate():
                return
            if time.monotonic() > deadline:
                raise AssertionError(f"timed out waiting for {what}; screen:\n{self.screen()}")
            time.sleep(0.02)

    def wait_for_text(self, text, timeout=DEFAULT_TIMEOUT):
        self.wait_until(lambda: text in self.screen(), repr(text), timeout)

    def wait_for_exit(self, timeout=DEFAULT_TIMEOUT):
        self.wait_until(lambda: self.exit_status() is not None, "the program to end", timeout)
        return self.exit_status()


SGR = re.compile(r"\x1b\[([0-9;]*)m")


def styled_cells(line):
    """Splits one captured line (with escapes) into (char, fg, bg) triples; colours as "r;g;b"."""
    fg = bg = None
    out = []
    pos = 0
    for m in SGR.finditer(line + "\x1b[m"):
        for ch in line[pos:m.start()]:
            out.append((ch, fg, bg))
        pos = m.end()
        params = [p for p in m.group(1).split(";")] if m.group(1) else ["0"]
        i = 0
        while i < len(params):
            p = params[i]
            if p in ("", "0"):
                fg = bg = None
            elif p in ("38", "48") and i + 4 < len(params) + 0 and params[i + 1] == "2":
                value = ";".join(params[i + 2:i + 5])
                if p == "38":
                    fg = value
                else:
                    bg = value
                i += 4
            elif p == "39":
                fg = None
            elif p == "49":
                bg = None
            i += 1
    return out
