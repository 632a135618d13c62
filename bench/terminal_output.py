#!/usr/bin/env python3
"""Terminal output of quillbright next to nano and vim, each run through a pty of 25x80.

The same session for each program: start, type 2000 keys (25 lines of 79 characters and
Enter, one key at a time, waiting for the screen to settle after each), a full redraw
(SIGWINCH), quit. Reported: bytes written to the terminal per phase, bytes per typed key,
the CPU time of the whole run, the peak resident size and the memory of the program's own
(anonymous pages: heap, stack, written data) before it quits, and last one line with
quillbright's figures as ratios to the best of the other programs in each. With --syscalls a
second run of each program under strace counts its system calls per typed key.

    bench/terminal_output.py [--binary build/quillbright] [--only quillbright] [--syscalls]
"""
import argparse
import collections
import fcntl
import os
import pty
import select
import shutil
import signal
import struct
import sys
import tempfile
import termios
import time

ROWS, COLS = 25, 80
LINES, LINE_LENGTH = 25, 79
TEXT = "The quick brown fox jumps over the lazy dog while the five boxing wizards jump. "


class Session:
    """A program on the slave side of a pty; every byte it writes is counted."""

    def __init__(self, argv, folder, env):
        self.pid, self.fd = pty.fork()
        if self.pid == 0:
            fcntl.ioctl(0, termios.TIOCSWINSZ, struct.pack("HHHH", ROWS, COLS, 0, 0))
            os.chdir(folder)
            os.execvpe(argv[0], argv, env)
        self.total = 0
        self.rusage = None

    def read_until_quiet(self, quiet, first):
        """Reads until `quiet` seconds pass without output (at most `first` for the first byte)."""
        count, wait = 0, first
        while True:
            ready, _, _ = select.select([self.fd], [], [], wait)
            if not ready:
                return count
            try:
                data = os.read(self.fd, 65536)
            except OSError:
                return count
            if not data:
                return count
            count += len(data)
            self.total += len(data)
            wait = quiet

    def send(self, data):
        os.write(self.fd, data)

    def wait_exit(self, seconds):
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            self.read_until_quiet(0.02, 0.05)
            pid, status, rusage = os.wait4(self.pid, os.WNOHANG)
            if pid:
                self.rusage = rusage
                return True
        return False

    def kill(self, sig):
        os.kill(self.pid, sig)
        if not self.wait_exit(3):
            os.kill(self.pid, signal.SIGKILL)
            _, _, self.rusage = os.wait4(self.pid, 0)

    def cpu_seconds(self):
        return self.rusage.ru_utime + self.rusage.ru_stime


def memory_kb(pid):
    """The peak resident size and the anonymous memory of a running process, in KB."""
    with open(f"/proc/{pid}/status") as status:
        peak = next(int(line.split()[1]) for line in status if line.startswith("VmHWM:"))
    with open(f"/proc/{pid}/smaps_rollup") as rollup:
        own = next(int(line.split()[1]) for line in rollup if line.startswith("Anonymous:"))
    return peak, own


def typed_text():
    long_text = TEXT * (LINES * LINE_LENGTH // len(TEXT) + 2)
    return [long_text[i * LINE_LENGTH:(i + 1) * LINE_LENGTH] for i in range(LINES)]


PROGRAMS = {
    # name: (argv, keys before typing, keys that quit, how quitting is described)
    "quillbright": (None, b" ", [b"\x1b[21;3~", b"y"], "Alt-F10, y"),
    "nano": (["nano", "--ignorercfiles", "bench.txt"], b"", [b"\x18", b"n"], "Ctrl-X, n"),
    "vim": (["vim", "-u", "DEFAULTS", "-i", "NONE", "-N", "bench.txt"], b"i", [b"\x1b", b":q!\r"], "Esc :q!"),
}


def measure(name, argv, before, quit_keys, env, trace=None):
    """The figures of one session; under strace writing to `trace` when that is given."""
    folder = tempfile.mkdtemp(prefix="terminal-output-")
    try:
        if trace:
            argv = ["strace", "-f", "-o", trace] + argv
        session = Session(argv, folder, env)
        startup = session.read_until_quiet(0.5, 5.0)
        if before:
            session.send(before)
            startup += session.read_until_quiet(0.3, 2.0)
        traced_before = count_lines(trace)

        typing = 0
        for line in typed_text():
            for key in line.encode() + b"\r":
                session.send(bytes([key]))
                typing += session.read_until_quiet(0.003, 0.03)
        typing += session.read_until_quiet(0.2, 0.5)
        calls = count_calls(trace, traced_before)

        os.kill(session.pid, signal.SIGWINCH)
        redraw = session.read_until_quiet(0.2, 2.0)
        peak, own = (0, 0) if trace else memory_kb(session.pid)

        ended = "by its quit keys"
        for key in quit_keys:
            session.send(key)
            session.read_until_quiet(0.2, 1.0)
        if not session.wait_exit(3):
            ended = "by SIGTERM (the quit keys did not end it)"
            session.kill(signal.SIGTERM)
        return {
            "startup": startup,
            "typing": typing,
            "per_key": typing / (LINES * (LINE_LENGTH + 1)),
            "redraw": redraw,
            "total": session.total,
            "cpu": session.cpu_seconds(),
            "peak": peak,
            "own": own,
            "calls": calls,
            "ended": ended,
        }
    finally:
        shutil.rmtree(folder, ignore_errors=True)


def count_lines(trace):
    if not trace:
        return 0
    with open(trace, errors="replace") as log:
        return sum(1 for _ in log)


def count_calls(trace, skip):
    """System calls by name in the trace after its first `skip` lines."""
    calls = collections.Counter()
    if trace:
        with open(trace, errors="replace") as log:
            for number, line in enumerate(log):
                name = line.split(" ", 1)[-1].split("(", 1)[0].strip()
                if number >= skip and name.isidentifier():
                    calls[name] += 1
    return calls


def ratios_line(results):
    """quillbright's figures over the best peer's in each, lower is better."""
    own = results.get("quillbright")
    peers = {name: r for name, r in results.items() if name != "quillbright"}
    if not own or not peers:
        return "ratios to the best peer: no peer ran"
    parts = []
    for key, label in (("per_key", "bytes per key"), ("cpu", "CPU"), ("peak", "peak RSS"), ("own", "own memory")):
        best = min(peers, key=lambda name: peers[name][key])
        ratio = own[key] / peers[best][key] if peers[best][key] else float("inf")
        parts.append(f"{label} {ratio:.2f} ({best})")
    return "ratios to the best peer: " + ", ".join(parts)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--binary", default=os.path.join(here, "..", "build", "quillbright"))
    parser.add_argument("--only", choices=sorted(PROGRAMS), action="append")
    parser.add_argument("--syscalls", action="store_true", help="also count system calls per key under strace")
    args = parser.parse_args()

    env = {
        "PATH": os.environ.get("PATH", "/usr/bin:/bin"),
        "TERM": "xterm-256color",
        "LANG": "C.UTF-8",
        "HOME": tempfile.mkdtemp(prefix="terminal-output-home-"),
    }
    if args.syscalls and not shutil.which("strace"):
        print("--syscalls needs strace (apt-get install strace)", file=sys.stderr)
        return 2
    print(f"{'program':<12}{'startup':>9}{'typing':>9}{'per key':>9}{'redraw':>9}{'total':>9}{'CPU s':>8}"
          f"{'peak KB':>9}{'own KB':>8}  ended")
    results, keys = {}, LINES * (LINE_LENGTH + 1)
    for name in args.only or list(PROGRAMS):
        argv, before, quit_keys, _ = PROGRAMS[name]
        argv = argv or [os.path.abspath(args.binary)]
        if not shutil.which(argv[0]):
            print(f"{name:<12}not installed")
            continue
        r = results[name] = measure(name, argv, before, quit_keys, env)
        print(f"{name:<12}{r['startup']:>9}{r['typing']:>9}{r['per_key']:>9.2f}{r['redraw']:>9}"
              f"{r['total']:>9}{r['cpu']:>8.3f}{r['peak']:>9}{r['own']:>8}  {r['ended']}")
    if args.syscalls:
        print("system calls per typed key, under strace:")
        for name in results:
            argv = PROGRAMS[name][0] or [os.path.abspath(args.binary)]
            with tempfile.NamedTemporaryFile(prefix="terminal-output-", suffix=".strace") as trace:
                calls = measure(name, argv, PROGRAMS[name][1], PROGRAMS[name][2], env, trace.name)["calls"]
            busiest = ", ".join(f"{call} {count / keys:.2f}" for call, count in calls.most_common(4))
            print(f"  {name:<12}{sum(calls.values()) / keys:6.2f}  ({busiest})")
    print(ratios_line(results))
    shutil.rmtree(env["HOME"], ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
