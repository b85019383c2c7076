#!/usr/bin/env python3
"""How long the real window's frames take through a scripted session: the
main menu, an easy game won, a ladder level won and the level choice, every
menu screen and view, a language change and each puzzle screen.

The game runs under Xvfb with --frame-report and is driven with xdotool. A
copy of the game in automation mode, with the same seed, plays the same
session one step ahead: its dumps say where each button and card lies, and
its screen after each step must be the one the window reaches.

Prints the time from process start to the first presented frame and to the
main menu (over several launches), the game's own start-up steps, and after
the menu's first frame the slowest frame of each screen and of each step.
A frame's time is its work: the engine's frame, the drawing and the present.

Usage: bench/frame_times.py [build/zelquor] [--launches N] [--keep DIR]"""
import argparse
import os
import shutil
import signal
import sqlite3
import statistics
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))
from driver import Player, named  # noqa: E402
from xvfb import start_xvfb  # noqa: E402

WIDTH, HEIGHT = 540, 960
SEED = "5"
MENU = "Inicio"
SLOW_MS = 50


class Cleanups:
    """What Player needs from a test case: somewhere to put its cleanups."""

    def __init__(self):
        self.actions = []

    def addCleanup(self, action, *args):
        self.actions.append((action, args))

    def run(self):
        for action, args in reversed(self.actions):
            action(*args)


def read_report(path):
    """The report's header values and its frames, as dictionaries of numbers."""
    header, frames, columns = {}, [], None
    with open(path) as f:
        for line in f:
            if line.startswith("#"):
                continue
            fields = line.rstrip("\n").split("\t")
            if columns is None and fields[0] == "frame":
                columns = fields
            elif columns is None:
                header[fields[0]] = float(fields[1])
            else:
                row = dict(zip(columns, fields))
                for key in ("at", "engine", "draw", "present", "total"):
                    row[key] = float(row[key])
                row["frame"], row["painted"] = int(row["frame"]), row["painted"] == "1"
                frames.append(row)
    return header, frames


class Window:
    """The game in a window, clicked and keyed with xdotool."""

    def __init__(self, binary, display, work, name, data):
        self.env = {**os.environ, "DISPLAY": display, "SDL_AUDIODRIVER": "dummy"}
        self.report = os.path.join(work, name + ".tsv")
        self.data = os.path.join(work, data)
        with open(os.path.join(work, name + ".log"), "w") as log:
            self.launched = time.monotonic()
            self.process = subprocess.Popen(
                [binary, "--data-dir", self.data, "--seed", SEED, "--ads", "never", "--window", f"{WIDTH}x{HEIGHT}",
                 "--frame-report", self.report], env=self.env, stderr=log)
        found = self.xdotool("search", "--sync", "--onlyvisible", "--name", "^Zelquor$").split()
        if not found:
            sys.exit("the window did not appear")
        self.id = found[0]

    def xdotool(self, *arguments, check=True):
        return subprocess.run(["xdotool", *arguments], env=self.env, capture_output=True, text=True, check=check,
                              timeout=30).stdout

    def click(self, canvas, units):
        """A press and a release a moment later at a point in canvas units."""
        x, y = units
        scale = WIDTH / canvas[0]
        self.xdotool("mousemove", "--window", self.id, str(round(x * scale)), str(round(HEIGHT - y * scale)),
                     "mousedown", "1", "sleep", "0.05", "mouseup", "1")

    def back(self, quitting=False):
        # A back key that quits closes the window before xdotool lets the key go.
        self.xdotool("key", "--window", self.id, "Escape", check=not quitting)

    def close(self):
        """Waits for the game to quit by itself, or asks it to."""
        try:
            self.process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self.process.send_signal(signal.SIGTERM)
            self.process.wait(timeout=20)
        return read_report(self.report)

    def steady_ms(self, header, at):
        """A report time as milliseconds after this script started the process."""
        return header["launched-steady-ms"] + at - self.launched * 1000


class Session:
    """The window and its automation twin, step by step; each step's frames are told apart by time."""

    def __init__(self, window, twin):
        self.window, self.twin = window, twin
        self.steps = []  # (label, start on the monotonic clock in seconds)

    def step(self, label):
        self.steps.append((label, time.monotonic()))

    def wait(self, seconds):
        self.twin.send(f"wait {seconds}")
        time.sleep(seconds)

    def tap(self, name, settle=0.4):
        dump = self.twin.dump()
        element = named(dump, name)
        if element is None or not element["visible"]:
            sys.exit(f"no shown element {name!r} on {dump['screen']!r}")
        x, y, w, h = element["rect"]
        self.window.click(dump["canvas"], (x + w / 2, y + h / 2))
        self.twin.send(f"tap {name}")
        self.wait(settle)

    def back(self, settle=0.4):
        self.window.back()
        self.twin.send("back")
        self.wait(settle)

    def expect(self, screen):
        shown = self.twin.screen()
        if shown != screen:
            sys.exit(f"step {self.steps[-1][0]!r} led to {shown!r}, not {screen!r}")

    def clear_board(self):
        """Every pair of the memory board, as the automation twin sees it."""
        dump = self.twin.dump()
        for face, pair in self.twin.cards().items():
            if len(pair) != 2:
                sys.exit(f"{face} lies on {len(pair)} cards")
            for card in pair:
                x, y, w, h = card["rect"]
                self.window.click(dump["canvas"], (x + w / 2, y + h / 2))
                self.twin.send(f"tap {x + w / 2} {y + h / 2}")
                self.wait(0.15)
            self.wait(1.2)


def play(session):
    s = session
    s.step("main menu")
    s.wait(1.5)
    s.expect(MENU)

    s.step("easy game")
    s.tap("botonEasy", settle=2)
    s.expect("Memory game")
    s.clear_board()
    s.step("easy game end")
    s.wait(2.5)
    s.tap("botonBack", settle=1)
    s.expect(MENU)

    s.step("ladder start panel")
    s.tap("botonExtra", settle=1.5)
    s.expect("Memory game levels")
    s.step("ladder level")
    s.tap("botonStart", settle=2)
    s.clear_board()
    s.step("ladder level end")
    s.wait(2.5)
    s.back(settle=1)
    s.expect(MENU)
    s.step("level choice")
    s.tap("botonExtra", settle=1)
    s.expect("SelectLevel")
    s.tap("botonBack", settle=1)
    s.expect(MENU)

    for button, screen in (("botonRecords", "Records"), ("botonSettings", "Settings")):
        s.step(screen)
        s.tap(button, settle=1)
        s.expect(screen)
        s.tap("botonBack", settle=1)
        s.expect(MENU)
    s.step("Privacy")
    s.tap("botonSettings", settle=0.6)
    s.tap("botonPrivacy", settle=1)
    s.expect("Privacy")
    s.tap("botonAceptar", settle=1)
    s.expect(MENU)
    for view in ("botonMarcadores", "botonLogros"):
        s.step(view + " view")
        s.tap(view, settle=1)
        s.back(settle=0.6)
        s.expect(MENU)

    s.step("language change")
    s.tap("botonSettings", settle=0.6)
    s.tap("botonES", settle=0.8)
    s.tap("botonBack", settle=1)
    s.expect(MENU)
    s.tap("botonSettings", settle=0.6)
    s.tap("botonEN", settle=0.6)
    s.tap("botonBack", settle=0.6)

    for button, screen in (("botonSliding", "Sliding Puzzle"), ("botonSudoku", "Sudoku"),
                           ("botonTicTacToe", "TicTacToe"), ("botonWordSearch", "Word Search")):
        s.step(screen)
        s.tap(button, settle=1.5)
        s.expect(screen)
        s.back(settle=1)
        s.expect(MENU)
    s.step("quit")
    s.window.back(quitting=True)  # the twin stays: it would quit too


def first_frames(window, header, frames):
    """Milliseconds from process start to the first presented frame and to the menu's first frame, as
    this script saw the start, then the game's own start-up steps."""
    painted = [f for f in frames if f["painted"]]
    menu = next(f for f in painted if f["screen"] == MENU)
    at = lambda f: window.steady_ms(header, f["at"] + f["total"])  # noqa: E731
    steps = {key[:-3]: value for key, value in header.items() if key.endswith("-ms") and key != "launched-steady-ms"}
    return {"first presented frame": at(painted[0]), "main menu presented": at(menu), **steps}


def launches(binary, display, work, count):
    """Start-up alone: launch, show the menu, quit. The first launch makes the store, the others find it."""
    results = []
    for i in range(count):
        window = Window(binary, display, work, f"launch{i}", "launch-data")
        time.sleep(1.0)
        window.back(quitting=True)
        header, frames = window.close()
        results.append(first_frames(window, header, frames))
    return results


def frames_by_step(window, header, frames, steps, ended):
    """Each step's label and the frames that began during it; start-up belongs to the first step."""
    bounds = [start * 1000 - window.launched * 1000 for _, start in steps] + [ended * 1000 - window.launched * 1000]
    bounds[0] = float("-inf")
    return [(label, [f for f in frames if begin <= window.steady_ms(header, f["at"]) < end])
            for (label, _), begin, end in zip(steps, bounds, bounds[1:])]


def describe(frame):
    return (f"{frame['total']:6.1f} ms (engine {frame['engine']:.1f}, draw {frame['draw']:.1f}, "
            f"present {frame['present']:.1f}; #{frame['frame']} {frame['screen']})")


def print_slowest(label, frames):
    painted = sum(f["painted"] for f in frames)
    over = sum(f["total"] >= SLOW_MS for f in frames)
    worst = describe(max(frames, key=lambda f: f["total"])) if frames else "-"
    print(f"  {label:22} {painted:4d} drawn {over:2d} slow  {worst}")


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("binary", nargs="?", default="build/zelquor")
    parser.add_argument("--launches", type=int, default=5, help="launches measured for the first frame")
    parser.add_argument("--keep", help="a folder to keep the frame reports in")
    args = parser.parse_args()
    binary = os.path.abspath(args.binary)
    missing = [tool for tool in ("Xvfb", "xdotool") if shutil.which(tool) is None]
    if missing:
        sys.exit("needs " + ", ".join(missing))

    started = start_xvfb()
    if started is None:
        sys.exit("Xvfb did not start")
    xvfb, display = started
    work = args.keep or tempfile.mkdtemp(prefix="zelquor-frames-")
    for old in ("launch-data", "session-data"):
        shutil.rmtree(os.path.join(work, old), ignore_errors=True)
    os.makedirs(work, exist_ok=True)
    cleanups = Cleanups()
    try:
        starts = launches(binary, display, work, args.launches)
        twin = Player(cleanups, binary, "--ads", "never", "--window", f"{WIDTH}x{HEIGHT}")
        window = Window(binary, display, work, "session", "session-data")
        session = Session(window, twin)
        play(session)
        ended = time.monotonic()
        header, frames = window.close()
        with sqlite3.connect(os.path.join(window.data, "store.db")) as db:
            won = db.execute("SELECT value FROM prefs WHERE key = 'txttime1'").fetchone()
        visited = []
        for f in frames:
            if not visited or visited[-1] != f["screen"]:
                visited.append(f["screen"])
    finally:
        cleanups.run()
        xvfb.terminate()
        xvfb.wait(timeout=20)
        if not args.keep:
            shutil.rmtree(work, ignore_errors=True)

    starts.append(first_frames(window, header, frames))
    print(f"start-up over {len(starts)} launches, milliseconds after the process started (median / worst);")
    print("  the first two as this script saw the start, the others as the game reports its own steps:")
    for name in starts[0]:
        values = [s[name] for s in starts if name in s]
        print(f"  {name:24} {statistics.median(values):6.1f} / {max(values):6.1f}")

    menu = next(i for i, f in enumerate(frames) if f["painted"] and f["screen"] == MENU)
    first = frames[menu]
    print(f"the session's first frame: {describe(first)}")
    starting = header.get("renderer-started-ms", 0) - first["at"] - first["engine"]
    if starting > 0:
        print(f"  of its drawing, {starting:.1f} ms went to starting the window's renderer")
    later = frames[menu + 1:]
    print(f"after it, per screen: frames drawn, frames of {SLOW_MS} ms or more, the slowest frame")
    for screen in dict.fromkeys(f["screen"] for f in later):
        print_slowest(screen, [f for f in later if f["screen"] == screen])
    print("per step of the session:")
    for label, inside in frames_by_step(window, header, frames, session.steps, ended):
        print_slowest(label, [f for f in inside if f["frame"] > frames[menu]["frame"]])
    print_slowest("whole session", later)
    print("screens the window went through: " + " > ".join(visited))
    if won is None:
        print("WARNING: the window's store holds no easy time: its session went astray")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
