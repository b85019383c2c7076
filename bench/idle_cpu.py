#!/usr/bin/env python3
"""Measures the CPU the windowed game uses on a still main menu: the game runs
under Xvfb, settles for a few seconds, and its user and system time over the
next ten seconds are read from /proc. Usage: bench/idle_cpu.py build/zelquor"""
import os
import subprocess
import sys
import tempfile
import time

SECONDS = 10


def cpu_seconds(pid):
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def main():
    binary = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else "build/zelquor")
    read, write = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", "1024x1024x24"], pass_fds=(write,),
                            stderr=subprocess.DEVNULL)
    os.close(write)
    display = ":" + os.fdopen(read).readline().strip()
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
