#!/usr/bin/env python3
"""Measures the CPU the windowed game uses on a still main menu: the game runs
under Xvfb, settles for a few seconds, and its user and system time over the
next ten seconds are read from /proc. Usage: bench/idle_cpu.py build/zelquor"""
import os
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))
from xvfb import start_xvfb  # noqa: E402

SECONDS = 10


def cpu_seconds(pid):
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def main():
    binary = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else "build/zelquor")
    started = start_xvfb()
    if started is None:
        sys.exit("Xvfb did not start")
    xvfb, display = started
    with tempfile.TemporaryDirectory() as data:
        game = subprocess.Popen([binary, "--data-dir", data, "--ads", "never"],
                                env={**os.environ, "DISPLAY": display, "SDL_AUDIODRIVER": "dummy"},
                                stderr=subprocess.DEVNULL)
        try:
            time.sleep(4)
            before, started = cpu_seconds(game.pid), time.monotonic()
            time.sleep(SECONDS)
            used, elapsed = cpu_seconds(game.pid) - before, time.monotonic() - started
            print(f"still main menu: {100 * used / elapsed:.2f} % of one core over {elapsed:.1f} s")
        finally:
            game.terminate()
            game.wait(timeout=20)
            xvfb.terminate()
            xvfb.wait(timeout=20)


if __name__ == "__main__":
    main()
