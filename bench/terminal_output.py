#!/usr/bin/env python3
"""Terminal output and memory of quillbright next to nano, vim, mg and dte, each in a pty of 25x80.

The same session for each program: start, type 2000 keys (25 lines of 79 characters and
Enter, one key at a time, waiting for the screen to settle after each), a full redraw
(SIGWINCH), quit. Reported: bytes written to the terminal per phase, bytes per typed key,
the CPU time of the typing alone (the scheduler's count of the program's threads, before and
after it) and of the whole run, and four figures of memory read right after the typing:

  peak RSS  the largest resident size (VmHWM): every page of a shared library in full
  PSS       the proportional set size: each resident page divided among the processes that map it
  USS       the unique set size: the resident pages no other process shares (private clean and dirty)
  anon      the program's own anonymous memory: heap, stack, written data

PSS and USS are the fair measures between a program linked to the system's shared libraries
and one that is not; peak RSS charges each process the whole of every library it maps.
With --runs N each program runs N times, in turn, and the medians are printed. The last lines
give quillbright's medians as ratios to the best of the other programs in each figure, and to
nano's. A row apart, left out of the ratios, gives the same for a C++ program that only echoes
each key in raw mode (bench/floor/idle.cpp, built as build/idle_cpp): the least any program
linked to the shared C++ library holds, and the terminal's round trip alone costs. With
--syscalls one more run of each program under strace counts its system calls per typed key.

    bench/terminal_output.py [--binary build/quillbright] [--only NAME]... [--runs N] [--syscalls] [--floor build/idle_cpp]
"""
import argparse
import collections
import fcntl
import os
import pty
import select
import shutil
import statistics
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
    """The peak RSS, PSS, USS and anonymous memory of a running process, in KB."""
    with open(f"/proc/{pid}/status") as status:
        peak = next(int(line.split()[1]) for line in status if line.startswith("VmHWM:"))
    rollup = {}
    with open(f"/proc/{pid}/smaps_rollup") as lines:
        for line in lines:
            field, _, rest = line.partition(":")
            if rest.strip().endswith("kB"):
                rollup[field] = int(rest.split()[0])
    return {"peak": peak, "pss": rollup["Pss"], "uss": rollup["Private_Clean"] + rollup["Private_Dirty"],
            "anon": rollup["Anonymous"]}


def cpu_seconds_so_far(pid):
    """The CPU time the scheduler has counted for every thread of a running process."""
    total = 0
    for task in os.listdir(f"/proc/{pid}/task"):
        with open(f"/proc/{pid}/task/{task}/schedstat") as schedstat:
            total += int(schedstat.read().split()[0])
    return total / 1e9


def typed_text():
    long_text = TEXT * (LINES * LINE_LENGTH // len(TEXT) + 2)
    return [long_text[i * LINE_LENGTH:(i + 1) * LINE_LENGTH] for i in range(LINES)]


PROGRAMS = {
    # name: (argv, keys before typing, keys that quit, how quitting is described)
    "quillbright": (None, b" ", [b"\x1b[21;3~", b"y"], "Alt-F10, y"),
    "nano": (["nano", "--ignorercfiles", "bench.txt"], b"", [b"\x18", b"n"], "Ctrl-X, n"),
    "vim": (["vim", "-u", "DEFAULTS", "-i", "NONE", "-N", "bench.txt"], b"i", [b"\x1b", b":q!\r"], "Esc :q!"),
    "mg": (["mg", "-n", "bench.txt"], b"", [b"\x18\x03", b"yes\r"], "Ctrl-X Ctrl-C, yes"),
    "dte": (["dte", "bench.txt"], b"", [b"\x11", b"y"], "Ctrl-Q, y"),
}
# Not an editor: the floor below which no C++ program linked to the shared C++ library goes
# (bench/floor/idle.cpp, built as build/idle_cpp), shown apart and left out of the ratios.
FLOOR = ("c++ floor", b"", [b"\x11"])
MEMORY = ("peak", "pss", "uss", "anon")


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

        cpu_before = cpu_seconds_so_far(session.pid)
        typing = 0
        for line in typed_text():
            for key in line.encode() + b"\r":
                session.send(bytes([key]))
                typing += session.read_until_quiet(0.003, 0.03)
        typing += session.read_until_quiet(0.2, 0.5)
        typing_cpu = cpu_seconds_so_far(session.pid) - cpu_before
        calls = count_calls(trace, traced_before)
        memory = dict.fromkeys(MEMORY, 0) if trace else memory_kb(session.pid)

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
            "typing_cpu": typing_cpu,
            "cpu": session.cpu_seconds(),
            **memory,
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


FIGURES = (("per_key", "bytes per key"), ("typing_cpu", "typing CPU"), ("cpu", "CPU"), ("peak", "peak RSS"),
           ("pss", "PSS"), ("uss", "USS"), ("anon", "anon"))


def ratios_lines(results, figures=FIGURES):
    """quillbright's figures over the best peer's in each, and over nano's; lower is better."""
    own = results.get("quillbright")
    peers = {name: r for name, r in results.items() if name != "quillbright"}
    if not own or not peers:
        return ["ratios to the best peer: no peer ran"]

    def ratio(key, peer):
        return own[key] / peers[peer][key] if peers[peer][key] else float("inf")

    best = []
    for key, label in figures:
        peer = min(peers, key=lambda name: peers[name][key])
        best.append(f"{label} {ratio(key, peer):.2f} ({peer})")
    lines = ["ratios to the best peer: " + ", ".join(best)]
    if "nano" in peers:
        lines.append("ratios to nano: " + ", ".join(f"{label} {ratio(key, 'nano'):.2f}" for key, label in figures))
    return lines


def medians(runs):
    """One result of several runs of a program: the median of each figure."""
    result = {key: statistics.median(run[key] for run in runs) for key, _ in FIGURES}
    for key in ("startup", "typing", "redraw", "total"):
        result[key] = int(statistics.median(run[key] for run in runs))
    ended = {run["ended"] for run in runs}
    result["ended"] = ended.pop() if len(ended) == 1 else "; ".join(sorted(ended))
    return result


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--binary", default=os.path.join(here, "..", "build", "quillbright"))
    parser.add_argument("--floor", default=os.path.join(here, "..", "build", "idle_cpp"),
                        help="the idle C++ program measured as the floor (left out where it is missing)")
    parser.add_argument("--only", choices=sorted(PROGRAMS), action="append")
    parser.add_argument("--runs", type=int, default=1, help="runs of each program, in turn; medians are printed")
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
    programs = {}
    for name in args.only or list(PROGRAMS):
        argv = PROGRAMS[name][0] or [os.path.abspath(args.binary)]
        if shutil.which(argv[0]):
            programs[name] = argv
        else:
            print(f"{name:<12}not installed (apt-get install {name})")
    runs = {name: [] for name in programs}
    for _ in range(max(args.runs, 1)):
        for name, argv in programs.items():
            runs[name].append(measure(name, argv, PROGRAMS[name][1], PROGRAMS[name][2], env))
    floor = os.path.abspath(args.floor)
    floor_runs = []
    if not args.only and os.access(floor, os.X_OK):
        floor_runs = [measure(FLOOR[0], [floor], FLOOR[1], FLOOR[2], env) for _ in range(max(args.runs, 1))]
    results = {name: medians(r) for name, r in runs.items()}
    if args.runs > 1:
        print(f"medians of {args.runs} runs each")
    print(f"{'program':<12}{'startup':>8}{'typing':>8}{'per key':>8}{'redraw':>7}{'total':>8}{'type CPU':>9}"
          f"{'CPU s':>7}{'peak KB':>8}{'PSS KB':>7}{'USS KB':>7}{'anon KB':>8}  ended")
    keys = LINES * (LINE_LENGTH + 1)
    def row(name, r, output, ended):
        bytes_ = (f"{r['startup']:>8}{r['typing']:>8}{r['per_key']:>8.2f}{r['redraw']:>7}{r['total']:>8}"
                  if output else " " * 39)
        print(f"{name:<12}{bytes_}{r['typing_cpu']:>9.3f}{r['cpu']:>7.3f}{r['peak']:>8.0f}{r['pss']:>7.0f}"
              f"{r['uss']:>7.0f}{r['anon']:>8.0f}  {ended}")

    for name, r in results.items():
        row(name, r, True, r["ended"])
    if floor_runs:
        row(FLOOR[0], medians(floor_runs), False, "(not an editor: the C++ runtime alone)")
    if args.syscalls:
        print("system calls per typed key, under strace:")
        for name, argv in programs.items():
            with tempfile.NamedTemporaryFile(prefix="terminal-output-", suffix=".strace") as trace:
                calls = measure(name, argv, PROGRAMS[name][1], PROGRAMS[name][2], env, trace.name)["calls"]
            busiest = ", ".join(f"{call} {count / keys:.2f}" for call, count in calls.most_common(4))
            print(f"  {name:<12}{sum(calls.values()) / keys:6.2f}  ({busiest})")
    for line in ratios_lines(results):
        print(line)
    shutil.rmtree(env["HOME"], ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
