#!/usr/bin/env python3
"""Terminal output of quillbright next to nano and vim, each run through a pty of 25x80.

The same session for each program: start, type 2000 keys (25 lines of 79 characters and
Enter, one key at a time, waiting for the screen to settle after each), a full redraw
(SIGWINCH), quit. Reported: bytes written to the terminal per phase, bytes per typed key,
and the CPU time of the whole run.

    bench/terminal_output.py [--binary build/quillbright] [--only quillbright]
"""
import argparse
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


def typed_text():
    long_text = TEXT * (LINES * LINE_LENGTH // len(TEXT) + 2)
    return [long_text[i * LINE_LENGTH:(i + 1) * LINE_LENGTH] for i in range(LINES)]


PROGRAMS = {
    # name: (argv, keys before typing, keys that quit, how quitting is described)
    "quillbright": (None, b" ", [b"\x1b[21;3~", b"y"], "Alt-F10, y"),
    "nano": (["nano", "--ignorercfiles", "bench.txt"], b"", [b"\x18", b"n"], "Ctrl-X, n"),
    "vim": (["vim", "-u", "DEFAULTS", "-i", "NONE", "-N", "bench.txt"], b"i", [b"\x1b", b":q!\r"], "Esc :q!"),
}


def measure(name, argv, before, quit_keys, env):
    folder = tempfile.mkdtemp(prefix="terminal-output-")
    try:
        session = Session(argv, folder, env)
        startup = session.read_until_quiet(0.5, 5.0)
        if before:
            session.send(before)
            startup += session.read_until_quiet(0.3, 2.0)

        typing = 0
        for line in typed_text():
            for key in line.encode() + b"\r":
                session.send(bytes([key]))
                typing += session.read_until_quiet(0.003, 0.03)
        typing += session.read_until_quiet(0.2, 0.5)

        os.kill(session.pid, signal.SIGWINCH)
        redraw = session.read_until_quiet(0.2, 2.0)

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
            "ended": ended,
        }
    finally:
        shutil.rmtree(folder, ignore_errors=True)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--binary", default=os.path.join(here, "..", "build", "quillbright"))
    parser.add_argument("--only", choices=sorted(PROGRAMS), action="append")
    args = parser.parse_args()

    env = {
        "PATH": os.environ.get("PATH", "/usr/bin:/bin"),
        "TERM": "xterm-256color",
        "LANG": "C.UTF-8",
        "HOME": tempfile.mkdtemp(prefix="terminal-output-home-"),
    }
    print(f"{'program':<12}{'startup':>9}{'typing':>9}{'per key':>9}{'redraw':>9}{'total':>9}{'CPU s':>8}  ended")
    for name in args.only or list(PROGRAMS):
        argv, before, quit_keys, _ = PROGRAMS[name]
        argv = argv or [os.path.abspath(args.binary)]
        if not shutil.which(argv[0]):
            print(f"{name:<12}not installed")
            continue
        r = measure(name, argv, before, quit_keys, env)
        print(f"{name:<12}{r['startup']:>9}{r['typing']:>9}{r['per_key']:>9.2f}{r['redraw']:>9}"
              f"{r['total']:>9}{r['cpu']:>8.3f}  {r['ended']}")
    shutil.rmtree(env["HOME"], ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
