#!/usr/bin/env python3
"""Memory of a long document open in quillbright next to nano, vim, mg and dte.

Each program opens the same document of 31,000 lines of 75 characters (2.3 MB of text) in a
pty of 25x80, quillbright with a store of 32,000 lines (line 9 of CUST.QZ); once the screen
has settled, the proportional set size (PSS: shared pages divided among the processes that
map them), the unique set size (USS) and the anonymous memory are read from
/proc/PID/smaps_rollup. Last, one line gives quillbright's figures as ratios to the best peer.

    bench/long_document_memory.py [--binary build/quillbright] [--only quillbright]
"""
import argparse
import os
import shutil
import signal
import sys
import tempfile

from terminal_output import Session, memory_kb, ratios_lines

FIGURES = (("pss", "PSS"), ("uss", "USS"), ("anon", "anonymous"))

LINES, LINE_LENGTH, STORE = 31000, 75, 32000
DOCUMENT = "LONG"
TEXT = "The quick brown fox jumps over the lazy dog while the five boxing wizards jump. "

PROGRAMS = {
    # name: (argv, a key that takes it past its start-up screen)
    "quillbright": (None, b" "),
    "nano": (["nano", "--ignorercfiles", DOCUMENT], b""),
    "vim": (["vim", "-u", "DEFAULTS", "-i", "NONE", "-N", DOCUMENT], b""),
    "mg": (["mg", "-n", DOCUMENT], b""),
    "dte": (["dte", DOCUMENT], b""),
}


def write_document(folder):
    with open(os.path.join(folder, DOCUMENT), "wb") as document:
        for n in range(LINES):
            start = n % len(TEXT)
            document.write(((TEXT * 2)[start:start + LINE_LENGTH] + "\r\n").encode())
        document.write(b"\x1a")


def write_settings(home, data):
    """The shipped CUST.QZ with a store of STORE lines, in the user's own folder."""
    with open(os.path.join(data, "CUST.QZ"), "rb") as shipped:
        lines = shipped.read().split(b"\r\n")
    lines[8] = str(STORE).encode()
    folder = os.path.join(home, ".config", "quillbright")
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, "CUST.QZ"), "wb") as settings:
        settings.write(b"\r\n".join(lines))


def measure(argv, before, env):
    folder = tempfile.mkdtemp(prefix="long-document-")
    try:
        write_document(folder)
        session = Session(argv, folder, env)
        session.read_until_quiet(1.0, 10.0)
        if before:
            session.send(before)
            session.read_until_quiet(1.0, 10.0)
        figures = memory_kb(session.pid)
        session.kill(signal.SIGKILL)
        return figures
    finally:
        shutil.rmtree(folder, ignore_errors=True)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--binary", default=os.path.join(here, "..", "build", "quillbright"))
    parser.add_argument("--only", choices=sorted(PROGRAMS), action="append")
    args = parser.parse_args()

    home = tempfile.mkdtemp(prefix="long-document-home-")
    write_settings(home, os.path.join(here, "..", "data"))
    env = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "TERM": "xterm-256color", "LANG": "C.UTF-8", "HOME": home}
    print(f"{'program':<12}{'PSS KB':>9}{'USS KB':>9}{'anon KB':>9}")
    results = {}
    for name in args.only or list(PROGRAMS):
        argv, before = PROGRAMS[name]
        argv = argv or [os.path.abspath(args.binary), DOCUMENT]
        if not shutil.which(argv[0]):
            print(f"{name:<12}not installed")
            continue
        r = results[name] = measure(argv, before, env)
        print(f"{name:<12}{r['pss']:>9}{r['uss']:>9}{r['anon']:>9}")
    if "quillbright" in results and len(results) > 1:
        print(ratios_lines(results, FIGURES)[0])
    shutil.rmtree(home, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
