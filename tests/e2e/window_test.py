#!/usr/bin/env python3
"""The real window under Xvfb: a click on the easy button stores the
difficulty, and the window shows something. Skipped, with a message, where
Xvfb or xdotool is missing."""
import json
import os
import shutil
import signal
import sqlite3
import struct
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from xvfb import start_xvfb  # noqa: E402

SKIP = 77
BINARY = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else "build/zelquor")
WIDTH, HEIGHT = 540, 960


def fail(message):
    print("FAIL: " + message)
    sys.exit(1)


def easy_button_centre(work):
    """Where the easy button lies in the window, from a dump of the same window shape."""
    script = os.path.join(work, "dump.txt")
    with open(script, "w") as f:
        f.write("dump menu.json\n")
    subprocess.run([BINARY, "--headless", "--data-dir", os.path.join(work, "probe"), "--window", f"{WIDTH}x{HEIGHT}",
                    "--script", script], cwd=work, check=True, capture_output=True, timeout=60)
    with open(os.path.join(work, "menu.json")) as f:
        dump = json.load(f)

    def find(element):
        if element["name"] == "botonEasy":
            return element
        for child in element["children"]:
            found = find(child)
            if found:
                return found
        return None

    x, y, w, h = find(dump["root"])["rect"]
    units_per_pixel = dump["canvas"][0] / WIDTH
    return round((x + w / 2) / units_per_pixel), round(HEIGHT - (y + h / 2) / units_per_pixel)


def window_colours(display, window):
    """How many colours a sample of the window's pixels holds, read with xwd."""
    data = subprocess.run(["xwd", "-id", window, "-silent"], env={**os.environ, "DISPLAY": display},
                          capture_output=True, check=True, timeout=30).stdout
    fields = struct.unpack(">25I", data[:100])
    header_size, width, height, bits_per_pixel, bytes_per_line, colours = (
        fields[0], fields[4], fields[5], fields[11], fields[12], fields[19])
    pixels = data[header_size + colours * 12:]
    step = bits_per_pixel // 8
    seen = set()
    for y in range(0, height, 9):
        for x in range(0, width, 9):
            start = y * bytes_per_line + x * step
            seen.add(pixels[start:start + step])
    return len(seen)


def stored_level(data):
    path = os.path.join(data, "store.db")
    if not os.path.exists(path):
        return None
    with sqlite3.connect(path) as db:
        row = db.execute("SELECT value FROM prefs WHERE key = 'nivel'").fetchone()
    return row[0] if row else None


def main():
    missing = [tool for tool in ("Xvfb", "xdotool", "xwd") if shutil.which(tool) is None]
    if missing:
        print("SKIP: the real-window test needs " + ", ".join(missing) + " (scripts/setup installs them)")
        return SKIP
    with tempfile.TemporaryDirectory() as work:
        x, y = easy_button_centre(work)
        started = start_xvfb()
        if started is None:
            fail("Xvfb did not start")
        xvfb, display = started
        env = {**os.environ, "DISPLAY": display, "SDL_AUDIODRIVER": "dummy"}
        data = os.path.join(work, "data")
        game = subprocess.Popen([BINARY, "--data-dir", data, "--window", f"{WIDTH}x{HEIGHT}", "--ads", "never"],
                                env=env, stderr=subprocess.PIPE, text=True)
        try:
            found = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", "^Zelquor$"], env=env,
                                   capture_output=True, text=True, timeout=30)
            window = found.stdout.split()[0] if found.stdout.split() else fail("the window did not appear")
            time.sleep(1.0)
            subprocess.run(["xdotool", "mousemove", "--window", window, str(x), str(y), "click", "1"], env=env,
                           check=True, timeout=30)
            for _ in range(50):
                if stored_level(data) == 1:
                    break
                time.sleep(0.1)
            if stored_level(data) != 1:
                fail(f"after a click at {x},{y} the store holds nivel {stored_level(data)}")
            colours = window_colours(display, window)
            if colours < 20:
                fail(f"the window looks blank ({colours} colours)")
        finally:
            game.send_signal(signal.SIGTERM)
            try:
                game.wait(timeout=20)
            except subprocess.TimeoutExpired:
                game.kill()
                fail("the game did not end when asked to")
            finally:
                xvfb.terminate()
                xvfb.wait(timeout=20)
        print(f"clicked the easy button at {x},{y}; the window shows {colours} colours")
    return 0


if __name__ == "__main__":
    sys.exit(main())
