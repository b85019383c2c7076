#!/usr/bin/env python3
"""How long the real window's frames take while the window is dragged to a
new size, on each game screen in play.

The game runs under Xvfb at 1080 x 1920 with --frame-report. On each
screen the window is resized step by step, as a hand dragging its corner
does, to 1920 x 1080 and back, with a short pause between steps. Prints,
for each screen, the frames painted while it was being resized, the slowest
and the median, and how many took over 50 ms. A frame's time is its work:
the engine's frame, the drawing and the present.

Usage: bench/resize_frames.py [build/zelquor] [--steps N] [--screens botonHard ...]"""
import argparse
import os
import statistics
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))
from frame_times import read_report  # noqa: E402
from window_points import window_centre, window_display  # noqa: E402

PORTRAIT = (1080, 1920)
LANDSCAPE = (1920, 1080)
SLOW_MS = 50
# The main menu's buttons of the screens resized, each found in the
# automation mode's dump of the menu.
SCREENS = ["botonHard", "botonSliding", "botonSudoku", "botonWordSearch", "botonTicTacToe"]


def button_centre(binary, name, work):
    """The centre of a shown menu button in window pixels, from the automation mode."""
    dump_file = os.path.join(work, "menu.json")
    script = f"wait 1\ndump {dump_file}\n"
    subprocess.run([binary, "--headless", "--window", f"{PORTRAIT[0]}x{PORTRAIT[1]}", "--data-dir",
                    os.path.join(work, "twin"), "--script", "-"], input=script, text=True, check=True,
                   capture_output=True)
    centre = window_centre(dump_file, name, *PORTRAIT)
    if centre is not None:
        return centre
    sys.exit(f"no shown {name} on the menu")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("binary", nargs="?", default="build/zelquor")
    parser.add_argument("--steps", type=int, default=12, help="resize steps each way")
    parser.add_argument("--screens", nargs="+", default=SCREENS, help="the menu buttons of the screens to resize")
    args = parser.parse_args()
    xvfb, env, xdotool = window_display("2000x2000x24")  # room for the window at 1080 x 1920 and 1920 x 1080
    with tempfile.TemporaryDirectory() as work:
        centres = {name: button_centre(args.binary, name, work) for name in args.screens}
        report = os.path.join(work, "frames.tsv")
        game = subprocess.Popen([args.binary, "--data-dir", os.path.join(work, "data"), "--seed", "5", "--ads",
                                 "never", "--window", f"{PORTRAIT[0]}x{PORTRAIT[1]}", "--frame-report", report],
                                env=env, stderr=subprocess.DEVNULL)
        window = xdotool("search", "--sync", "--onlyvisible", "--name", "^Zelquor$").split()[0]
        time.sleep(1.5)
        phases = []  # (screen button, start, end) on the monotonic clock
        for name in args.screens:
            x, y = centres[name]
            xdotool("mousemove", "--window", window, str(x), str(y), "click", "1")
            time.sleep(3)  # the screen opens and deals or generates
            start = time.monotonic()
            for a, b in ((PORTRAIT, LANDSCAPE), (LANDSCAPE, PORTRAIT)):
                for i in range(1, args.steps + 1):
                    w = round(a[0] + (b[0] - a[0]) * i / args.steps)
                    h = round(a[1] + (b[1] - a[1]) * i / args.steps)
                    xdotool("windowsize", window, str(w), str(h))
                    time.sleep(0.06)
            time.sleep(0.5)
            phases.append((name, start, time.monotonic()))
            xdotool("key", "--window", window, "Escape")
            time.sleep(1)
        xdotool("key", "--window", window, "Escape")
        game.wait(timeout=20)
        header, frames = read_report(report)
    xvfb.kill()
    # The report counts from the process's own launch; line it up with ours.
    launched = header["launched-steady-ms"]
    monotonic_ms = lambda t: t * 1000 - launched
    print(f"{'screen':<16} {'frames':>6} {'median ms':>10} {'slowest ms':>11} {'over 50 ms':>11}  "
          "slowest: engine + draw + present")
    worst = 0.0
    for name, start, end in phases:
        painted = [f for f in frames if f["painted"] and monotonic_ms(start) <= f["at"] <= monotonic_ms(end)]
        if not painted:
            print(f"{name:<16} no painted frames")
            continue
        times = [f["total"] for f in painted]
        slowest = max(painted, key=lambda f: f["total"])
        worst = max(worst, slowest["total"])
        print(f"{name:<16} {len(times):>6} {statistics.median(times):>10.2f} {slowest['total']:>11.2f} "
              f"{sum(t > SLOW_MS for t in times):>11}  "
              f"{slowest['engine']:.1f} + {slowest['draw']:.1f} + {slowest['present']:.1f}")
    print(f"slowest frame while resizing: {worst:.2f} ms")


if __name__ == "__main__":
    main()
