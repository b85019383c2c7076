#!/usr/bin/env python3
"""How long the real window's frames take while another program holds the
store locked, and whether what was changed meanwhile reaches the file.

The game runs under Xvfb at 540 x 960 with --frame-report. On the settings
screen the sound switch is pressed again and again while a second connection
holds the store in an exclusive transaction, then the lock goes. Prints the
frames painted while the store was locked (the median, the slowest, how many
took over 50 ms), what the log said, and what the file holds at the end.

Usage: bench/locked_store_frames.py [build/zelquor] [--presses N]"""
import argparse
import os
import sqlite3
import statistics
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))
from frame_times import read_report  # noqa: E402
from window_points import window_centre, window_display  # noqa: E402

WIDTH, HEIGHT = 540, 960
SLOW_MS = 50


def centres(binary, work):
    """Window pixels of the settings button on the menu and of the sound switch and back
    button on the settings screen, from the automation mode's dumps."""
    menu, settings = os.path.join(work, "menu.json"), os.path.join(work, "settings.json")
    script = f"wait 1\ndump {menu}\ntap botonSettings\nwait 0.5\ndump {settings}\n"
    subprocess.run([binary, "--headless", "--window", f"{WIDTH}x{HEIGHT}", "--data-dir", os.path.join(work, "twin"),
                    "--script", "-"], input=script, text=True, check=True, capture_output=True)

    def centre(dump_file, name):
        return window_centre(dump_file, name, WIDTH, HEIGHT) or sys.exit(f"no shown {name} in {dump_file}")

    return centre(menu, "botonSettings"), centre(settings, "botonSound"), centre(settings, "botonBack")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("binary", nargs="?", default="build/zelquor")
    parser.add_argument("--presses", type=int, default=8, help="presses of the sound switch while locked")
    args = parser.parse_args()
    xvfb, env, xdotool = window_display(f"{WIDTH}x{HEIGHT}x24")
    with tempfile.TemporaryDirectory() as work:
        settings, sound, back = centres(args.binary, work)
        report, log = os.path.join(work, "frames.tsv"), os.path.join(work, "log.txt")
        data = os.path.join(work, "data")
        with open(log, "w") as log_file:
            game = subprocess.Popen([args.binary, "--data-dir", data, "--seed", "5", "--ads", "never", "--window",
                                     f"{WIDTH}x{HEIGHT}", "--frame-report", report], env=env, stderr=log_file)
        window = xdotool("search", "--sync", "--onlyvisible", "--name", "^Zelquor$").split()[0]
        time.sleep(1.5)
        click = lambda at: xdotool("mousemove", "--window", window, str(at[0]), str(at[1]), "click", "1")
        click(settings)
        time.sleep(1)

        lock = sqlite3.connect(os.path.join(data, "store.db"), isolation_level=None, timeout=0)
        lock.execute("BEGIN EXCLUSIVE")
        start = time.monotonic()
        for _ in range(args.presses):
            click(sound)
            time.sleep(0.4)
        end = time.monotonic()
        lock.execute("ROLLBACK")
        lock.close()
        time.sleep(1)
        click(back)
        time.sleep(0.5)
        subprocess.run(["xdotool", "key", "--window", window, "Escape"], env=env, capture_output=True, timeout=30)
        game.wait(timeout=30)
        header, frames = read_report(report)
        with open(log) as f:
            lines = f.read().splitlines()
        with sqlite3.connect(os.path.join(data, "store.db")) as db:
            stored = db.execute("SELECT value FROM prefs WHERE key = 'sonido'").fetchone()
    xvfb.kill()

    launched = header["launched-steady-ms"]
    locked = [f for f in frames if f["painted"] and start * 1000 - launched <= f["at"] <= end * 1000 - launched]
    if not locked:
        sys.exit("no frame was painted while the store was locked")
    times = [f["total"] for f in locked]
    slowest = max(locked, key=lambda f: f["total"])
    print(f"frames painted while locked: {len(times)}, median {statistics.median(times):.2f} ms, slowest "
          f"{slowest['total']:.2f} ms ({slowest['engine']:.1f} + {slowest['draw']:.1f} + {slowest['present']:.1f}), "
          f"over {SLOW_MS} ms: {sum(t > SLOW_MS for t in times)}")
    for wanted in ("Cannot save", "Saved", "Could not save"):
        print(f"log lines with {wanted!r}: {sum(wanted in line for line in lines)}")
    expected = "on" if args.presses % 2 == 0 else "off"
    print(f"sound switch in the file at the end: {stored[0] if stored else None} (pressed to {expected})")


if __name__ == "__main__":
    main()
