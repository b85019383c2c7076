#!/usr/bin/env python3
"""The real window under Xvfb: a click on the easy button stores the
difficulty, the window shows something, and a click on a card starts the
clock, which then counts on its own with the pointer still. Then the window
is turned to landscape: the clock goes on counting where the automation mode
turned alike shows it, and a click on a card there turns it. Skipped, with a
message, where Xvfb or xdotool is missing."""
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
TURNED = (960, 540)
DEADLINE = 30  # seconds


def fail(message):
    print("FAIL: " + message)
    sys.exit(1)


def find(element, name):
    if element["name"] == name:
        return element
    for child in element["children"]:
        found = find(child, name)
        if found:
            return found
    return None


def headless_dump(work, name, script):
    """The state after a script, from the automation mode at the window's shape."""
    path = os.path.join(work, name + ".txt")
    with open(path, "w") as f:
        f.write(script + f"\ndump {name}.json\n")
    subprocess.run([BINARY, "--headless", "--data-dir", os.path.join(work, name), "--window", f"{WIDTH}x{HEIGHT}",
                    "--ads", "never", "--script", path], cwd=work, check=True, capture_output=True, timeout=60)
    with open(os.path.join(work, name + ".json")) as f:
        return json.load(f)


def window_box(dump, element, size=(WIDTH, HEIGHT)):
    """An element's box in window pixels: left, top, right, bottom."""
    x, y, w, h = element["rect"]
    # The window spans the canvas, and in a wide window the sides beside it too.
    left, bottom, width, _ = dump["window"]
    units_per_pixel = width / size[0]
    return (round((x - left) / units_per_pixel), round(size[1] - (y + h - bottom) / units_per_pixel),
            round((x + w - left) / units_per_pixel), round(size[1] - (y - bottom) / units_per_pixel))


def centre(box):
    return (box[0] + box[2]) // 2, (box[1] + box[3]) // 2


def window_pixels(display, window):
    """The window's pixels read with xwd: (width, height, bytes per line, bytes per pixel, pixels)."""
    data = subprocess.run(["xwd", "-id", window, "-silent"], env={**os.environ, "DISPLAY": display},
                          capture_output=True, check=True, timeout=30).stdout
    fields = struct.unpack(">25I", data[:100])
    header_size, width, height, bits_per_pixel, bytes_per_line, colours = (
        fields[0], fields[4], fields[5], fields[11], fields[12], fields[19])
    return width, height, bytes_per_line, bits_per_pixel // 8, data[header_size + colours * 12:]


def window_colours(display, window):
    """How many colours a sample of the window's pixels holds."""
    width, height, bytes_per_line, step, pixels = window_pixels(display, window)
    seen = set()
    for y in range(0, height, 9):
        for x in range(0, width, 9):
            start = y * bytes_per_line + x * step
            seen.add(pixels[start:start + step])
    return len(seen)


def area_pixels(display, window, box):
    _, _, bytes_per_line, step, pixels = window_pixels(display, window)
    left, top, right, bottom = box
    return b"".join(pixels[y * bytes_per_line + left * step:y * bytes_per_line + right * step] for y in range(top, bottom))


def settled(read, other_than):
    """A reading that differs from other_than and holds for half a second, or None by the deadline."""
    deadline = time.monotonic() + DEADLINE
    last = read()
    while time.monotonic() < deadline:
        time.sleep(0.5)
        now = read()
        if now == last and now != other_than:
            return now
        last = now
    return None


def click(env, window, point):
    subprocess.run(["xdotool", "mousemove", "--window", window, str(point[0]), str(point[1]), "click", "1"], env=env,
                   check=True, timeout=30)


def stored_level(data):
    path = os.path.join(data, "store.db")
    if not os.path.exists(path):
        return None
    with sqlite3.connect(path) as db:
        row = db.execute("SELECT value FROM prefs WHERE key = 'nivel'").fetchone()
    return row[0] if row else None


def changes(read, before):
    """Whether a reading comes to differ from before by the deadline. The first differing
    reading counts: a card turned up beside another that does not match it turns back down
    at once, and a second look may come too late to see it."""
    deadline = time.monotonic() + DEADLINE
    while time.monotonic() < deadline:
        if read() != before:
            return True
        time.sleep(0.1)
    return False


def check_turned(env, display, window, clock, card):
    """The window turned mid-game lays the game out as the automation mode does at that shape."""
    # All of it on the screen, which xwd reads no further than.
    subprocess.run(["xdotool", "windowmove", window, "0", "0", "windowsize", window, str(TURNED[0]), str(TURNED[1])],
                   env=env, check=True, timeout=30)
    deadline = time.monotonic() + DEADLINE
    while window_pixels(display, window)[:2] != TURNED and time.monotonic() < deadline:
        time.sleep(0.1)
    if window_pixels(display, window)[:2] != TURNED:
        fail(f"the window did not take the size {TURNED}: {window_pixels(display, window)[:2]}")
    if not changes(lambda: area_pixels(display, window, clock), area_pixels(display, window, clock)):
        fail(f"turned to {TURNED}, the clock does not count at {clock}, where the turned layout puts it")
    before = settled(lambda: area_pixels(display, window, card), other_than=None)
    click(env, window, centre(card))
    if not changes(lambda: area_pixels(display, window, card), before):
        fail(f"turned to {TURNED}, a click on the card at {card} does not turn it")


def main():
    missing = [tool for tool in ("Xvfb", "xdotool", "xwd") if shutil.which(tool) is None]
    if missing:
        print("SKIP: the real-window test needs " + ", ".join(missing) + " (scripts/setup installs them)")
        return SKIP
    with tempfile.TemporaryDirectory() as work:
        menu = headless_dump(work, "menu", "wait 0.5")
        easy = centre(window_box(menu, find(menu["root"], "botonEasy")))
        board = headless_dump(work, "board", "wait 0.5\ntap botonEasy\nwait 2")
        card = centre(window_box(board, find(board["root"], "board")["children"][0]))
        clock = window_box(board, find(board["root"], "timerLabel"))
        turned = headless_dump(work, "turned", f"wait 0.5\ntap botonEasy\nwait 2\nresize {TURNED[0]}x{TURNED[1]}")
        turned_clock = window_box(turned, find(turned["root"], "timerLabel"), TURNED)
        turned_card = window_box(turned, find(turned["root"], "board")["children"][1], TURNED)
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
            # Waits are for a condition, with a deadline a loaded machine meets.
            time.sleep(1.0)
            on_the_menu = area_pixels(display, window, clock)
            click(env, window, easy)
            deadline = time.monotonic() + DEADLINE
            while stored_level(data) != 1 and time.monotonic() < deadline:
                time.sleep(0.1)
            if stored_level(data) != 1:
                fail(f"after a click at {easy} the store holds nivel {stored_level(data)}")
            colours = window_colours(display, window)
            if colours < 20:
                fail(f"the window looks blank ({colours} colours)")
            # The game's clock shows where the menu showed something else, and
            # stands still until a card is turned.
            before = settled(lambda: area_pixels(display, window, clock), other_than=on_the_menu)
            if before is None:
                fail("the game's clock never showed in the window")
            # The card takes the click once it is dealt; a turned card ignores
            # the clicks after it. The clock then counts with the pointer still.
            deadline = time.monotonic() + DEADLINE
            while area_pixels(display, window, clock) == before and time.monotonic() < deadline:
                click(env, window, card)
                time.sleep(0.3)
            if area_pixels(display, window, clock) == before:
                fail("the clock does not start when a card is turned")
            counted = area_pixels(display, window, clock)
            deadline = time.monotonic() + DEADLINE
            while area_pixels(display, window, clock) == counted and time.monotonic() < deadline:
                time.sleep(0.1)
            if area_pixels(display, window, clock) == counted:
                fail("the clock does not count on its own after the first card is turned")
            check_turned(env, display, window, turned_clock, turned_card)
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
        print(f"clicked the easy button at {easy}; the window shows {colours} colours; the clock counts, "
              f"and after a turn to {TURNED[0]}x{TURNED[1]} a card there turns")
    return 0


if __name__ == "__main__":
    sys.exit(main())
