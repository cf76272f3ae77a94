#!/usr/bin/python3
"""Key-to-screen time and bytes of the terminal program on a pseudo-terminal, for any keys.

  pty_keys.py [--size 120x40] [--pre KEY,...] [--hold S] [--rss] FILE KEY[*N] ...

Starts build/release/src/pravell (or $PRAVELL) on FILE in a 120x40 pseudo-terminal, waits for the
first screen to settle, sends the --pre keys untimed (--hold S waits S seconds first; 0 sends them
right after the first screen), then sends each KEY (N times with KEY*N) and reports per key name
the median and maximum time from the write to the last byte of the reply (the reply ends when the
terminal stays silent for 5 ms) and the median bytes. KEY may be a group, A,B*N sends A then B,
N times over (a key that changes nothing gets no reply, so End and Home alternate). Each KEY
argument is reported on its own: Down*37 Down*20 from the top of a long file gives the moves
within the view and then the one-row scrolls. --rss prints the peak resident memory at the
end. Key names: a single character, Left Right Up Down Home End PgUp PgDn Enter Bksp Del, C-End,
C-Home, C-z, C-y, C-s, or any C-letter.
"""
import argparse, fcntl, os, select, signal, statistics, struct, sys, termios, time

KEYS = {"Left": b"\x1b[D", "Right": b"\x1b[C", "Up": b"\x1b[A", "Down": b"\x1b[B", "Home": b"\x1b[H",
        "End": b"\x1b[F", "PgUp": b"\x1b[5~", "PgDn": b"\x1b[6~", "Enter": b"\r", "Bksp": b"\x7f",
        "Del": b"\x1b[3~", "C-End": b"\x1b[1;5F", "C-Home": b"\x1b[1;5H"}


def key_bytes(name):
    if name in KEYS:
        return KEYS[name]
    if name.startswith("C-") and len(name) == 3:
        return bytes([ord(name[2]) & 0x1F])
    if len(name) == 1:
        return name.encode()
    raise SystemExit("unknown key " + name)


def spawn(argv, cols, rows):
    master, slave = os.openpty()
    fcntl.ioctl(slave, termios.TIOCSWINSZ, struct.pack("HHHH", rows, cols, 0, 0))
    pid = os.fork()
    if pid == 0:
        try:
            os.close(master)
            os.setsid()
            fcntl.ioctl(slave, termios.TIOCSCTTY, 0)
            for fd in (0, 1, 2):
                os.dup2(slave, fd)
            os.execvpe(argv[0], argv, dict(os.environ, TERM="xterm-256color"))
        finally:
            os._exit(127)
    os.close(slave)
    return pid, master


def burst(fd, quiet, timeout):
    """reads until `quiet` s pass without a byte; returns (time of the last byte or None, bytes)"""
    start = last = time.perf_counter()
    got = 0
    while True:
        limit = (start + timeout if got == 0 else last + quiet) - time.perf_counter()
        if limit <= 0 or not select.select([fd], [], [], limit)[0]:
            if got or limit <= 0:
                return (last if got else None), got
            continue
        try:
            data = os.read(fd, 1 << 16)
        except OSError:
            return (last if got else None), got
        if not data:
            return (last if got else None), got
        got += len(data)
        last = time.perf_counter()


def peak_rss_kib(pid):
    for line in open("/proc/%d/status" % pid):
        if line.startswith("VmHWM:"):
            return int(line.split()[1])
    return -1


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--size", default="120x40")
    p.add_argument("--pre", default="")
    p.add_argument("--hold", type=float, default=0.5)
    p.add_argument("--rss", action="store_true")
    p.add_argument("file")
    p.add_argument("keys", nargs="+")
    a = p.parse_args()
    cols, rows = (int(x) for x in a.size.split("x"))
    here = os.path.dirname(os.path.abspath(__file__))
    prog = os.environ.get("PRAVELL", os.path.join(here, "../../build/release/src/pravell"))
    t0 = time.perf_counter()
    pid, fd = spawn([prog, a.file], cols, rows)
    last, _ = burst(fd, 0.3, 30)
    print("first screen settled after %.1f ms" % ((last - t0) * 1e3 if last else -1))
    time.sleep(a.hold)
    burst(fd, 0.05, 0.05)
    for name in filter(None, a.pre.split(",")):
        os.write(fd, key_bytes(name))
        burst(fd, 0.2, 30)
    results = {}
    for spec in a.keys:
        group, _, count = spec.partition("*")
        for _ in range(int(count or 1)):
            for name in group.split(","):
                start = time.perf_counter()
                os.write(fd, key_bytes(name))
                last, got = burst(fd, 0.005, 10)
                results.setdefault((spec, name), []).append(((last - start) * 1e3 if last else None, got))
                burst(fd, 0.03, 0.03)  # a late redraw would count against the next key
    for (spec, name), rs in results.items():
        name = name if name == spec else "%s (%s)" % (name, spec)
        ms = [r[0] for r in rs if r[0] is not None]
        if not ms:
            print("%-14s n=%3d  no reply" % (name, len(rs)))
            continue
        print("%-14s n=%3d  median %8.2f ms  max %8.2f ms  bytes %6d  no reply %d" % (
            name, len(rs), statistics.median(ms), max(ms), statistics.median(r[1] for r in rs), len(rs) - len(ms)))
    if a.rss:
        print("peak RSS %.1f MiB" % (peak_rss_kib(pid) / 1024))
    os.kill(pid, signal.SIGKILL)  # our own child
    os.waitpid(pid, 0)


if __name__ == "__main__":
    main()
