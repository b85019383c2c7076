#!/usr/bin/env python3
"""The game measured beside two of Debian's sgt-puzzles, in one run under one
Xvfb, each program alone on the display while it is measured:

1. CPU with a clock counting: an easy memory game with its clock running
   (one card turned) against sgt-mines with its timer running (one cell
   opened), over 30 s after settling.
2. Idle: the still main menu against sgt-solo, over 30 s: CPU, and
   wake-ups, the change in voluntary and involuntary context switches summed
   over all the process's threads.
3. Launch to pixels: from the launch until the window is mapped, until its
   pixels are no longer uniform, and until it shows the picture it then keeps
   (no change for QUIET seconds), over several launches after one warm-up
   each. The window is read with XGetImage every few milliseconds; the poll
   interval is printed as the resolution.
4. Resident memory: VmRSS and VmHWM after the idle stretch, and after a long
   session in the window: the game wins each memory difficulty, climbs a few
   ladder levels and opens every puzzle, settings and records; sgt-mines
   plays a few games (new game, cells opened at random, a flag or two).
5. Resident memory over the ladder, headless and without a peer: VmRSS after
   levels 20, 200, 1000 and 2000, read from /proc while the game waits for
   its next command, and the growth per level from level 200 on. Every level
   is won: the driver reads the faces from the dumps and taps the pairs one
   after another (each tap takes two frames), as a quick player may.

Fairness: every window is 540 x 960, the game's own window. The peers open
at their own size and are resized with XResizeWindow the moment they are
mapped (GTK's puzzles scale their board to the window); the sizes printed are
read back from X while measuring. Measures 1 and 2 are repeated (game, peer,
game, peer...), and each figure and each ratio (one per repetition) is given
as min, median and max. Xvfb runs with -noreset and this script keeps its own
connection open through the run, so no client starts on a fresh server, and
each program is launched once to warm up before anything is measured.

The game is driven in its window with xdotool: a headless copy of it with the
same seed and window size takes the same taps one step ahead, its dumps tell
where each button and card lies, and the window's store is checked at the
end for the wins. CPU is utime+stime of every thread from /proc/PID/stat. The
game gets a fresh data folder per run of it (the launches share one).
--quick is a smoke run: 5 s measures, once, two launches and 200 levels.

Usage: bench/peers.py BINARY MINES SOLO [--quick] [--levels N] [--launches N] [--shots DIR]"""
import argparse
import ctypes
import dataclasses
import json
import os
import random
import shutil
import signal
import statistics
import struct
import subprocess
import sys
import tempfile
import time
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "tests", "e2e"))
sys.path.insert(0, HERE)
from driver import Player, named, stored_row  # noqa: E402
from idle_cpu import cpu_seconds  # noqa: E402
from xvfb import start_xvfb  # noqa: E402

WIDTH, HEIGHT = 540, 960
SIZE = f"{WIDTH}x{HEIGHT}"
SCREEN = "1024x1024x24"
SEED = "5"  # driver.Player's seed: the window and its automation copy deal the same cards
MENU = "Inicio"
CLOCK_SETTLE, IDLE_SETTLE, SESSION_SETTLE = 3.0, 4.0, 3.0
QUIET = 2.0
POLL_PAUSE = 0.002  # leaves the single-threaded X server free between captures
WINDOW_TIMEOUT = 15.0
PAIR_PAUSE = 1.3  # a pair shown, then gone, before the next is turned
SESSION_LADDER_LEVELS = 3
MINES_CLICKS, MINES_PAUSE = 12, 0.4
LADDER_MARKS = (20, 200, 1000, 2000)
GROWTH_FROM = 200


@dataclasses.dataclass(frozen=True)
class Plan:
    """How long and how often each measure runs."""
    repetitions: int
    clock_seconds: float
    idle_seconds: float
    launches: int
    levels: int
    mines_games: int

    def estimate(self):
        """Seconds the run should take on a quiet machine, for the watchdog."""
        repeated = self.repetitions * 2 * (self.clock_seconds + 12 + self.idle_seconds + 8)
        return repeated + (self.launches + 1) * 2 * 5 + 200 + self.mines_games * 8 + self.levels * 0.05 + 30


FULL = Plan(repetitions=3, clock_seconds=30, idle_seconds=30, launches=5, levels=2000, mines_games=5)
QUICK = Plan(repetitions=1, clock_seconds=5, idle_seconds=5, launches=2, levels=200, mines_games=2)


# The X display through libX11 ------------------------------------------------------

class XImage(ctypes.Structure):
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                ("format", ctypes.c_int), ("data", ctypes.c_void_p), ("byte_order", ctypes.c_int),
                ("bitmap_unit", ctypes.c_int), ("bitmap_bit_order", ctypes.c_int), ("bitmap_pad", ctypes.c_int),
                ("depth", ctypes.c_int), ("bytes_per_line", ctypes.c_int), ("bits_per_pixel", ctypes.c_int)]


class XWindowAttributes(ctypes.Structure):
    _fields_ = [("x", ctypes.c_int), ("y", ctypes.c_int), ("width", ctypes.c_int), ("height", ctypes.c_int),
                ("border_width", ctypes.c_int), ("depth", ctypes.c_int), ("visual", ctypes.c_void_p),
                ("root", ctypes.c_ulong), ("window_class", ctypes.c_int), ("bit_gravity", ctypes.c_int),
                ("win_gravity", ctypes.c_int), ("backing_store", ctypes.c_int), ("backing_planes", ctypes.c_ulong),
                ("backing_pixel", ctypes.c_ulong), ("save_under", ctypes.c_int), ("colormap", ctypes.c_ulong),
                ("map_installed", ctypes.c_int), ("map_state", ctypes.c_int), ("all_event_masks", ctypes.c_long),
                ("your_event_mask", ctypes.c_long), ("do_not_propagate_mask", ctypes.c_long),
                ("override_redirect", ctypes.c_int), ("screen", ctypes.c_void_p)]


IS_VIEWABLE, Z_PIXMAP, ALL_PLANES, XA_CARDINAL = 2, 2, 0xFFFFFFFFFFFFFFFF, 6
ERROR_HANDLER = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)


def load_xlib():
    x = ctypes.CDLL("libX11.so.6")
    ulong, vp, c_int, c_uint = ctypes.c_ulong, ctypes.c_void_p, ctypes.c_int, ctypes.c_uint
    signatures = {
        "XOpenDisplay": ([ctypes.c_char_p], vp),
        "XCloseDisplay": ([vp], c_int),
        "XDefaultRootWindow": ([vp], ulong),
        "XInternAtom": ([vp, ctypes.c_char_p, c_int], ulong),
        "XSetErrorHandler": ([ERROR_HANDLER], vp),
        "XQueryTree": ([vp, ulong, ctypes.POINTER(ulong), ctypes.POINTER(ulong),
                        ctypes.POINTER(ctypes.POINTER(ulong)), ctypes.POINTER(c_uint)], c_int),
        "XGetWindowAttributes": ([vp, ulong, ctypes.POINTER(XWindowAttributes)], c_int),
        "XGetWindowProperty": ([vp, ulong, ulong, ctypes.c_long, ctypes.c_long, c_int, ulong, ctypes.POINTER(ulong),
                                ctypes.POINTER(c_int), ctypes.POINTER(ulong), ctypes.POINTER(ulong),
                                ctypes.POINTER(ctypes.POINTER(ctypes.c_ubyte))], c_int),
        "XGetImage": ([vp, ulong, c_int, c_int, c_uint, c_uint, ulong, c_int], ctypes.POINTER(XImage)),
        "XDestroyImage": ([ctypes.POINTER(XImage)], c_int),
        "XSetWindowBackground": ([vp, ulong, ulong], c_int),
        "XClearWindow": ([vp, ulong], c_int),
        "XResizeWindow": ([vp, ulong, c_uint, c_uint], c_int),
        "XSync": ([vp, c_int], c_int),
        "XFree": ([vp], c_int),
    }
    for name, (arguments, result) in signatures.items():
        function = getattr(x, name)
        function.argtypes, function.restype = arguments, result
    return x


class Display:
    """One connection to the X server: a process's shown windows and their pixels."""

    def __init__(self, name):
        self.x = load_xlib()
        self.dpy = self.x.XOpenDisplay(name.encode())
        if not self.dpy:
            raise RuntimeError(f"cannot open display {name}")
        # A window may vanish between two requests; the default handler would end this script.
        self.ignore_errors = ERROR_HANDLER(lambda display, event: 0)
        self.x.XSetErrorHandler(self.ignore_errors)
        self.root = self.x.XDefaultRootWindow(self.dpy)
        self.pid_atom = self.x.XInternAtom(self.dpy, b"_NET_WM_PID", 0)

    def close(self):
        self.x.XCloseDisplay(self.dpy)

    def blacken_root(self):
        """A solid root, so that an undrawn window showing what lies under it reads as uniform."""
        self.x.XSetWindowBackground(self.dpy, self.root, 0)
        self.x.XClearWindow(self.dpy, self.root)
        self.x.XSync(self.dpy, 0)

    def geometry(self, window):
        """(x, y, width, height) of a viewable window, else None."""
        attributes = XWindowAttributes()
        if not self.x.XGetWindowAttributes(self.dpy, window, ctypes.byref(attributes)):
            return None
        if attributes.map_state != IS_VIEWABLE or attributes.override_redirect:
            return None
        return attributes.x, attributes.y, attributes.width, attributes.height

    def size(self, window):
        place = self.geometry(window)
        return (place[2], place[3]) if place else None

    def resize(self, window, width, height):
        """As a window manager would: no window manager runs here, so the request takes effect at once."""
        self.x.XResizeWindow(self.dpy, window, width, height)
        self.x.XSync(self.dpy, 0)

    def window_pid(self, window):
        kind, bits, count, after = ctypes.c_ulong(), ctypes.c_int(), ctypes.c_ulong(), ctypes.c_ulong()
        value = ctypes.POINTER(ctypes.c_ubyte)()
        status = self.x.XGetWindowProperty(self.dpy, window, self.pid_atom, 0, 1, 0, XA_CARDINAL, ctypes.byref(kind),
                                           ctypes.byref(bits), ctypes.byref(count), ctypes.byref(after),
                                           ctypes.byref(value))
        if status != 0 or not value:
            return None
        pid = ctypes.cast(value, ctypes.POINTER(ctypes.c_ulong))[0] if count.value == 1 else None
        self.x.XFree(value)
        return pid

    def shown_window(self, pid):
        """The process's viewable top-level window (the largest), or None."""
        root, parent = ctypes.c_ulong(), ctypes.c_ulong()
        children, count = ctypes.POINTER(ctypes.c_ulong)(), ctypes.c_uint()
        if not self.x.XQueryTree(self.dpy, self.root, ctypes.byref(root), ctypes.byref(parent),
                                 ctypes.byref(children), ctypes.byref(count)):
            return None
        windows = [children[i] for i in range(count.value)]
        if children:
            self.x.XFree(children)
        shown = [(g[2] * g[3], w) for w in windows if (g := self.geometry(w)) and g[2] * g[3] > 64 * 64
                 and self.window_pid(w) == pid]
        return max(shown)[1] if shown else None

    def pixels(self, window):
        """(width, height, BGRX bytes) of a viewable window, or None."""
        place = self.geometry(window)
        if place is None:
            return None
        image = self.x.XGetImage(self.dpy, window, 0, 0, place[2], place[3], ALL_PLANES, Z_PIXMAP)
        if not image:
            return None
        try:
            shot = image.contents
            if shot.bits_per_pixel != 32:
                raise RuntimeError(f"a {shot.bits_per_pixel}-bit image: the display should be 24-bit")
            data = ctypes.string_at(shot.data, shot.bytes_per_line * shot.height)
            if shot.bytes_per_line != shot.width * 4:
                data = b"".join(data[row * shot.bytes_per_line:row * shot.bytes_per_line + shot.width * 4]
                                for row in range(shot.height))
            return shot.width, shot.height, data
        finally:
            self.x.XDestroyImage(image)


def uniform(data):
    return data == data[:4] * (len(data) // 4)


def crop(shot, left, top, right, bottom):
    width, _, data = shot
    return b"".join(data[(row * width + left) * 4:(row * width + right) * 4] for row in range(top, bottom))


def write_png(path, shot):
    width, height, data = shot
    rgb = bytearray(width * height * 3)
    rgb[0::3], rgb[1::3], rgb[2::3] = data[2::4], data[1::4], data[0::4]
    rows = b"".join(b"\0" + rgb[row * width * 3:(row + 1) * width * 3] for row in range(height))

    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))

    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
                + chunk(b"IDAT", zlib.compress(rows, 6)) + chunk(b"IEND", b""))


# Processes and /proc ----------------------------------------------------------------

class Run:
    """Everything this run starts and makes, so that it all ends with the run."""

    def __init__(self, shots):
        self.cleanups = []
        self.programs = []
        self.work = tempfile.mkdtemp(prefix="zelquor-peers-")
        self.shots = shots

    def addCleanup(self, action, *args):  # what driver.Player expects of a test case
        self.cleanups.append((action, args))

    def folder(self, name):
        path = os.path.join(self.work, name)
        os.makedirs(path, exist_ok=True)
        return path

    def start(self, command, env):
        program = subprocess.Popen(command, env=env, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                   stderr=subprocess.DEVNULL, cwd=self.work)
        self.programs.append(program)
        return program

    def stop(self, program):
        if program.poll() is None:
            program.terminate()
            try:
                program.wait(timeout=5)
            except subprocess.TimeoutExpired:
                program.kill()
                program.wait(timeout=5)
        self.programs.remove(program)

    def end(self):
        for program in list(reversed(self.programs)):
            self.stop(program)
        for action, args in reversed(self.cleanups):
            try:
                action(*args)
            except Exception as error:  # noqa: BLE001 - one failed cleanup must not skip the others
                print(f"cleanup: {error}", file=sys.stderr)
        shutil.rmtree(self.work, ignore_errors=True)

    def shoot(self, name, shot):
        if self.shots and shot:
            os.makedirs(self.shots, exist_ok=True)
            write_png(os.path.join(self.shots, name + ".png"), shot)


class LeanPlayer(Player):
    """A player that writes every dump over the last: thousands of levels would otherwise fill the disk."""

    def dump(self):
        self.send("dump last.json")
        with open(os.path.join(self.dir.name, "last.json")) as f:
            return json.load(f)


def switches(pid):
    """Each thread's kind (its name without the number) and its context switches, voluntary and not."""
    threads = {}
    for task in os.listdir(f"/proc/{pid}/task"):
        try:
            with open(f"/proc/{pid}/task/{task}/status") as f:
                fields = dict(line.split(":", 1) for line in f)
        except FileNotFoundError:
            continue  # the thread ended meanwhile
        kind = fields["Name"].strip().rstrip("0123456789").rstrip("-$")
        threads[task] = kind, int(fields["voluntary_ctxt_switches"]) + int(fields["nonvoluntary_ctxt_switches"])
    return threads


def pinned_copy(binary, work):
    """The game and the art beside it copied, so that a rebuild during the run cannot mix two versions."""
    folder = os.path.join(work, "game")
    os.makedirs(folder)
    art = os.path.join(os.path.dirname(binary), "art")
    if os.path.isdir(art):
        shutil.copytree(art, os.path.join(folder, "art"))
    return shutil.copy2(binary, folder)


def wakeups_between(before, after):
    """Wake-ups by kind of thread: a thread born meanwhile counts from zero, one that ended is lost."""
    kinds = {}
    for task, (kind, count) in after.items():
        kinds[kind] = kinds.get(kind, 0) + count - before.get(task, (kind, 0))[1]
    return kinds


def resident_kib(pid):
    with open(f"/proc/{pid}/status") as f:
        fields = dict(line.split(":", 1) for line in f)
    return int(fields["VmRSS"].split()[0]), int(fields["VmHWM"].split()[0])


def alive(program, what):
    if program.poll() is not None:
        raise RuntimeError(f"{what} ended early with status {program.returncode}")


def wait_for_window(display, program, what):
    deadline = time.monotonic() + WINDOW_TIMEOUT
    while time.monotonic() < deadline:
        alive(program, what)
        window = display.shown_window(program.pid)
        if window:
            return window
        time.sleep(0.01)
    raise RuntimeError(f"{what} showed no window in {WINDOW_TIMEOUT:.0f} s")


def fit_window(display, window, what):
    """The peer's window at the game's size, once X says so."""
    display.resize(window, WIDTH, HEIGHT)
    deadline = time.monotonic() + 5
    while display.size(window) != (WIDTH, HEIGHT):
        if time.monotonic() > deadline:
            raise RuntimeError(f"{what} kept its window at {display.size(window)} instead of {SIZE}")
        time.sleep(0.01)


def cpu_share(program, seconds):
    """Share of one core and wake-ups over the next `seconds`."""
    cpu, before, started = cpu_seconds(program.pid), switches(program.pid), time.monotonic()
    time.sleep(seconds)
    cpu, after, elapsed = cpu_seconds(program.pid) - cpu, switches(program.pid), time.monotonic() - started
    kinds = wakeups_between(before, after)
    return {"cpu": 100 * cpu / elapsed, "wakeups": sum(kinds.values()) / elapsed, "kinds": kinds,
            "seconds": elapsed, "threads": len(after)}


def xdotool(env, *arguments):
    subprocess.run(["xdotool", *arguments], env=env, check=True, capture_output=True, timeout=30)


def click(env, window, x, y, button=1):
    xdotool(env, "mousemove", "--window", str(window), str(round(x)), str(round(y)),
            "mousedown", str(button), "sleep", "0.05", "mouseup", str(button))


def park_pointer(env):
    """The pointer out of every window, so no hover changes what they draw."""
    xdotool(env, "mousemove", "1023", "1023")


def game_command(binary, data, *options):
    return [binary, "--data-dir", data, "--ads", "never", "--window", SIZE, *options]


# The game in its window, steered through an automation copy ------------------------------

class Twin:
    """The windowed game and a headless copy of it at the same size and seed, given the same taps: the copy's
    dumps tell where the window's elements lie, and real time passes for the window as game time does for it."""

    def __init__(self, run, binary, env, window):
        self.copy = LeanPlayer(run, binary, "--ads", "never", "--window", SIZE)
        self.env, self.window = env, window
        self.frame = self.copy.dump()["window"]  # the window in canvas units
        self.taps = 0

    def dump(self):
        return self.copy.dump()

    def wait(self, seconds):
        self.copy.send(f"wait {seconds}")
        time.sleep(seconds)

    def tap(self, element):
        x, y, w, h = element["rect"]
        left, bottom, wide, high = self.frame
        cx, cy = x + w / 2, y + h / 2
        click(self.env, self.window, (cx - left) * WIDTH / wide, (bottom + high - cy) * HEIGHT / high)
        self.copy.send(f"tap {cx} {cy}")
        self.taps += 1

    def tap_named(self, name, settle):
        dump = self.dump()
        element = named(dump, name)
        if element is None or not element["visible"]:
            raise RuntimeError(f"no shown element {name!r} on {dump['screen']!r}")
        self.tap(element)
        self.wait(settle)

    def expect(self, screen):
        shown = self.dump()["screen"]
        if shown != screen:
            raise RuntimeError(f"the game shows {shown!r}, not {screen!r}")

    def clear_board(self):
        faces = self.copy.cards()
        if not faces:
            raise RuntimeError("the board has no cards")
        for face, pair in faces.items():
            if len(pair) != 2:
                raise RuntimeError(f"{face} lies on {len(pair)} cards")
            for card in pair:
                self.tap(card)
            self.wait(PAIR_PAUSE)
        self.wait(1)

    def close(self):
        self.copy.close()


def shown(dump, name):
    element = named(dump, name)
    return bool(element and element["visible"])


def win_fixed(twin, button):
    twin.tap_named(button, settle=2)
    twin.expect("Memory game")
    twin.clear_board()
    if not shown(twin.dump(), "endPanel"):
        raise RuntimeError(f"{button}: no end panel after the last pair")
    twin.tap_named("botonBack", settle=1)
    twin.expect(MENU)


def climb_ladder(twin, levels):
    twin.tap_named("botonExtra", settle=1)
    twin.expect("Memory game levels")
    for level in range(1, levels + 1):
        twin.tap_named("botonStart", settle=2)
        twin.clear_board()
        if not shown(twin.dump(), "newGameButton"):
            raise RuntimeError(f"ladder level {level} was not won")
        twin.tap_named("newGameButton", settle=1)
    twin.tap_named("botonBack", settle=1)
    twin.expect(MENU)


def visit(twin, button, screen, taps):
    twin.tap_named(button, settle=2)
    twin.expect(screen)
    for name in taps:
        twin.tap_named(name, settle=1)
    twin.tap_named("botonBack", settle=1)
    twin.expect(MENU)


# The session: the memory games first, while the two copies' random numbers are surely in step (the sudoku
# chooses its clues in slices of wall-clock time), then each puzzle opened and a little played.
SESSION = (
    (win_fixed, "botonEasy"),
    (win_fixed, "botonMedium"),
    (win_fixed, "botonHard"),
    (win_fixed, "botonVeryHard"),
    (climb_ladder, SESSION_LADDER_LEVELS),
    (visit, "botonSliding", "Sliding Puzzle", ()),
    (visit, "botonTicTacToe", "TicTacToe", ("4", "0", "8")),
    (visit, "botonWordSearch", "Word Search", ("0",)),
    (visit, "botonSudoku", "Sudoku", ()),
    (visit, "botonSettings", "Settings", ()),
    (visit, "botonRecords", "Records", ()),
)
# What the window's store holds once the session's wins are in.
SESSION_WINS = (("time1", "easy"), ("time2", "medium"), ("time3", "hard"), ("time4", "very hard"))


def session_wins(data):
    """The session's wins as the window's own store holds them, and what is missing."""
    missing = [label for key, label in SESSION_WINS if not ((row := stored_row(data, key)) and row[1] > 0)]
    level = stored_row(data, "Memory Puzzle Level")
    if not level or level[1] != SESSION_LADDER_LEVELS:
        missing.append(f"ladder level {SESSION_LADDER_LEVELS} (stored {level[1] if level else 'none'})")
    return missing


# 1. A counting clock -----------------------------------------------------------------

def clock_moves(display, window, area, run, name):
    """Whether the pixels of a clock's area change over a second and a half."""
    before = display.pixels(window)
    time.sleep(1.5)
    after = display.pixels(window)
    if before is None or after is None:
        return False
    run.shoot(name + "-1", before)
    run.shoot(name + "-2", after)
    return crop(before, *area) != crop(after, *area)


def window_area(frame, rect):
    """A canvas rectangle (y up from the bottom) as window pixels (left, top, right, bottom)."""
    left, bottom, wide, high = frame
    x, y, w, h = rect
    sx, sy = WIDTH / wide, HEIGHT / high
    return (round((x - left) * sx), round((bottom + high - y - h) * sy), round((x + w - left) * sx),
            round((bottom + high - y) * sy))


def game_clock(run, display, binary, env, seconds, repetition):
    game = run.start(game_command(binary, run.folder(f"clock-data{repetition}"), "--seed", SEED), env)
    window = wait_for_window(display, game, "the game")
    twin = Twin(run, binary, env, window)
    twin.wait(1.5)
    twin.expect(MENU)
    twin.tap_named("botonEasy", settle=2)
    twin.expect("Memory game")
    board = twin.dump()
    first_card = next(iter(twin.copy.cards().values()))[0]
    shown_before = named(board, "timerLabel")["text"]
    twin.tap(first_card)  # the clock starts with the first turned card
    park_pointer(env)
    twin.wait(1)
    clock = named(twin.dump(), "timerLabel")
    twin_counts = clock["text"] != shown_before
    twin.close()  # the automation copy quits before the measure
    area = window_area(twin.frame, clock["rect"])
    name = f"game-clock{repetition}"
    window_counts = clock_moves(display, window, area, run, name)
    time.sleep(max(0.0, CLOCK_SETTLE - 2.5))  # the clock has counted for 2.5 s by now
    alive(game, "the game")
    measured = cpu_share(game, seconds)
    window_counts = window_counts and clock_moves(display, window, area, run, name + "-after")
    size = display.size(window)
    run.stop(game)
    return {**measured, "clock": twin_counts and window_counts, "size": size,
            "note": f"the automation copy's clock went {shown_before} -> {clock['text']} in 1 s"}


def mines_clock(run, display, mines, env, seconds, repetition):
    program = run.start([mines], env)
    window = wait_for_window(display, program, "sgt-mines")
    fit_window(display, window, "sgt-mines")
    time.sleep(1)
    # The middle of the window is a cell of the board; the first opened cell is never a mine.
    click(env, window, WIDTH / 2, HEIGHT / 2)
    park_pointer(env)
    time.sleep(0.5)
    status = (0, HEIGHT - 30, WIDTH, HEIGHT)  # the status line, where the timer counts
    name = f"mines-clock{repetition}"
    clock = clock_moves(display, window, status, run, name)
    time.sleep(max(0.0, CLOCK_SETTLE - 2.0))  # the timer has counted for 2 s by now
    alive(program, "sgt-mines")
    measured = cpu_share(program, seconds)
    clock = clock and clock_moves(display, window, status, run, name + "-after")
    size = display.size(window)
    run.stop(program)
    return {**measured, "clock": clock, "size": size}


# 2. Idle, and resident memory after it ------------------------------------------------------

def idle(run, display, command, env, what, seconds, peer):
    program = run.start(command, env)
    window = wait_for_window(display, program, what)
    if peer:
        fit_window(display, window, what)
    time.sleep(IDLE_SETTLE)
    alive(program, what)
    measured = cpu_share(program, seconds)
    rss, hwm = resident_kib(program.pid)
    size = display.size(window)
    run.stop(program)
    return {**measured, "rss": rss, "hwm": hwm, "size": size}


def repeated(repetitions, game, peer):
    """Game, peer, game, peer...: neither gets the quieter stretch of a noisy machine every time."""
    results = {"game": [], "peer": []}
    for repetition in range(repetitions):
        results["game"].append(game(repetition))
        results["peer"].append(peer(repetition))
    return results


# 3. Launch to pixels ------------------------------------------------------------------

def launch_to_pixels(run, display, command, env, what, peer):
    """Seconds from the launch to the window mapped, to its first non-uniform pixels and to the picture it
    keeps, and the poll intervals. Each time is when the capture that first saw it came back. A peer's window
    is resized to the game's the moment it is seen."""
    started = time.monotonic()
    program = run.start(command, env)
    window = mapped = drawn = changed = previous = None
    polls, windows, resized = [], set(), set()
    while True:
        now = time.monotonic()
        if now - started > WINDOW_TIMEOUT:
            raise RuntimeError(f"{what} drew nothing steady in {WINDOW_TIMEOUT:.0f} s")
        alive(program, what)
        window = window or display.shown_window(program.pid)
        if peer and window and window not in resized:
            display.resize(window, WIDTH, HEIGHT)
            resized.add(window)
        shot = display.pixels(window) if window else None
        now = time.monotonic()
        polls.append(now)
        time.sleep(POLL_PAUSE)
        if shot is None:
            window = None  # a program may map a window and replace it
            continue
        mapped = mapped or now
        windows.add(window)
        if drawn is None and not uniform(shot[2]):
            drawn = now
        if shot != previous:
            changed, previous = now, shot
        if drawn is not None and now - changed >= QUIET:
            break
    run.stop(program)
    run.shoot(what, previous)
    intervals = [b - a for a, b in zip(polls, polls[1:])]
    return {"mapped": mapped - started, "drawn": drawn - started, "settled": changed - started,
            "poll": statistics.median(intervals), "poll_max": max(intervals), "windows": len(windows),
            "size": previous[:2]}


def launches(run, display, count, programs):
    """Warm-up launches first, then the programs in turn so that neither gets a quieter machine."""
    results = {side: [] for side in programs}
    for i in range(count + 1):
        for side, (command, env, what) in programs.items():
            result = launch_to_pixels(run, display, command, env, f"{what}-launch{i}", side == "peer")
            if i:
                results[side].append(result)
    return results


def warm_up(run, display, command, env, what):
    """One launch to its first drawn pixels and a moment more; the size the window opened at."""
    program = run.start(command, env)
    window = wait_for_window(display, program, what)
    opened = display.size(window)
    deadline = time.monotonic() + WINDOW_TIMEOUT
    while time.monotonic() < deadline and ((shot := display.pixels(window)) is None or uniform(shot[2])):
        time.sleep(0.05)
    time.sleep(1)
    run.stop(program)
    return opened


# 4. Resident memory after a session in the window --------------------------------------------

def game_session(run, display, binary, env):
    data = run.folder("session-data")
    game = run.start(game_command(binary, data, "--seed", SEED), env)
    window = wait_for_window(display, game, "the game")
    started = time.monotonic()
    twin = Twin(run, binary, env, window)
    twin.wait(1.5)
    twin.expect(MENU)
    for step, *arguments in SESSION:
        step(twin, *arguments)
        alive(game, "the game")
    twin.close()
    measured = settled_memory(run, display, env, game, window, "game-session", started)
    return {**measured, "taps": twin.taps, "missing": session_wins(data)}


def settled_memory(run, display, env, program, window, name, started):
    """Resident memory once a session has settled, the window's size and threads; the program then ends."""
    park_pointer(env)
    time.sleep(SESSION_SETTLE)
    rss, hwm = resident_kib(program.pid)
    size, threads = display.size(window), len(os.listdir(f"/proc/{program.pid}/task"))
    run.shoot(name, display.pixels(window))
    elapsed = time.monotonic() - started
    run.stop(program)
    return {"rss": rss, "hwm": hwm, "size": size, "seconds": elapsed, "threads": threads}


def mines_session(run, display, mines, env, games):
    """New games with cells opened at random (a lost game takes no more clicks) and a flag set in each."""
    program = run.start([mines], env)
    window = wait_for_window(display, program, "sgt-mines")
    started = time.monotonic()
    fit_window(display, window, "sgt-mines")
    time.sleep(1)
    pick = random.Random(int(SEED))
    reach = 0.3 * WIDTH  # the board fills three quarters of the width, centred
    clicks = 0
    for _ in range(games):
        xdotool(env, "windowfocus", "--sync", str(window), "key", "n")
        time.sleep(0.5)
        for i in range(MINES_CLICKS):
            button = 3 if i == MINES_CLICKS // 2 else 1
            click(env, window, WIDTH / 2 + pick.uniform(-reach, reach), HEIGHT / 2 + pick.uniform(-reach, reach),
                  button)
            clicks += 1
            time.sleep(MINES_PAUSE)
        alive(program, "sgt-mines")
    measured = settled_memory(run, display, env, program, window, "mines-session", started)
    return {**measured, "games": games, "clicks": clicks}


# 5. Resident memory over the ladder, headless --------------------------------------------------

def ladder_marks(levels):
    return sorted({mark for mark in (1, *LADDER_MARKS) if mark <= levels} | {levels})


def play_ladder_level(player, level):
    player.send("tap botonStart")
    player.send("wait 1.3")  # the deal lays its cards out over 1.2 s
    faces = player.cards()
    if not faces:
        raise RuntimeError(f"ladder level {level} dealt no cards")
    for pair in faces.values():
        for card in pair:
            player.tap_centre(card)
    player.send("wait 1.5")  # the last pair leaves a second after it is shown
    if not shown(player.dump(), "newGameButton"):
        raise RuntimeError(f"ladder level {level} was not won")
    return len(faces)


def ladder_memory(run, binary, levels):
    player = LeanPlayer(run, binary, "--ads", "never", "--window", SIZE)
    player.send("wait 1")
    player.send("tap botonExtra")
    player.send("wait 0.5")
    if player.screen() != "Memory game levels":
        raise RuntimeError(f"the ladder button led to {player.screen()!r}")
    marks, readings, pairs = ladder_marks(levels), [], 0
    started = time.monotonic()
    for level in range(1, levels + 1):
        pairs += play_ladder_level(player, level)
        if level in marks:
            rss, hwm = resident_kib(player.process.pid)
            readings.append({"level": level, "rss": rss, "hwm": hwm, "seconds": time.monotonic() - started})
        player.send("tap newGameButton")
        player.send("wait 0.5")
    stored = player.stored("Memory Puzzle Level")
    player.close()
    if stored != levels:
        raise RuntimeError(f"the store holds ladder level {stored} after {levels} levels won")
    return {"readings": readings, "pairs": pairs, "seconds": time.monotonic() - started}


# The report -----------------------------------------------------------------------

COLUMN = 8
LABEL = 44


def spread(values, digits):
    """min, median and max; a single value in the median's column alone."""
    if not values:
        return f"{'-':>{COLUMN}} {'-':>{COLUMN}} {'-':>{COLUMN}}"
    if len(values) == 1:
        return f"{'':{COLUMN}} {values[0]:>{COLUMN}.{digits}f} {'':{COLUMN}}"
    return " ".join(f"{v:>{COLUMN}.{digits}f}" for v in (min(values), statistics.median(values), max(values)))


def row(label, game, peer, unit, digits=2):
    """Each side's spread, and the spread of the ratios, one per repetition (none where the peer's is 0)."""
    ratios = [g / p for g, p in zip(game, peer) if p]
    print(f"{label:{LABEL}} {spread(game, digits)} | {spread(peer, digits)} | {spread(ratios, 2)}  {unit}")


def header():
    width = 3 * COLUMN + 2
    print(f"{'':{LABEL}} {'game':^{width}} | {'peer':^{width}} | {'game/peer':^{width}}")
    names = f"{'min':>{COLUMN}} {'median':>{COLUMN}} {'max':>{COLUMN}}"
    print(f"{'':{LABEL}} {names} | {names} | {names}")


def sizes(results):
    found = sorted({f"{r['size'][0]}x{r['size'][1]}" if r["size"] else "unread" for r in results})
    return "/".join(found)


def by_kind(results):
    """Wake-ups per second by kind of thread over all repetitions, the busiest first."""
    kinds, seconds = {}, sum(r["seconds"] for r in results)
    for measured in results:
        for kind, count in measured["kinds"].items():
            kinds[kind] = kinds.get(kind, 0) + count
    ordered = sorted(kinds.items(), key=lambda item: -item[1])
    return ", ".join(f"{kind} {count / seconds:.1f}" for kind, count in ordered if count) or "none"


def print_repeated(title, results, peer_name):
    game, peer = results["game"], results["peer"]
    print(f"{title}; windows game {sizes(game)}, {peer_name} {sizes(peer)}")
    row("   CPU, share of one core", [r["cpu"] for r in game], [r["cpu"] for r in peer], "%")
    row("   wake-ups per second", [r["wakeups"] for r in game], [r["wakeups"] for r in peer], "/s", 1)


def print_launches(starts):
    count = len(starts["game"])
    print(f"3. launch to pixels, {count} launches each after a warm-up: main menu vs sgt-solo's board; "
          f"windows game {sizes(starts['game'])}, sgt-solo {sizes(starts['peer'])} (resized when mapped)")
    for key, label in (("mapped", "window mapped"), ("drawn", "first non-uniform pixels"),
                       ("settled", f"picture it keeps ({QUIET:.0f} s unchanged)")):
        row(f"   {label}", [1000 * r[key] for r in starts["game"]], [1000 * r[key] for r in starts["peer"]], "ms", 1)
    poll = [1000 * r["poll"] for side in starts.values() for r in side]
    poll_max = max(1000 * r["poll_max"] for side in starts.values() for r in side)
    print(f"   poll: XGetImage of the window in a loop, median interval {statistics.median(poll):.1f} ms, "
          f"longest {poll_max:.1f} ms")
    for side in ("game", "peer"):
        each = ", ".join(f"{1000 * r['drawn']:.0f}/{1000 * r['settled']:.0f}" for r in starts[side])
        print(f"   {side} launches, drawn/kept ms: {each}")


def print_memory(quiet, session):
    mib = 1 / 1024
    print(f"4. resident memory; windows after the idle stretch game {sizes(quiet['game'])}, sgt-solo "
          f"{sizes(quiet['peer'])}, after the session game {sizes([session['game']])}, "
          f"sgt-mines {sizes([session['peer']])}")
    row("   VmRSS after the idle stretch (sgt-solo)", [r["rss"] * mib for r in quiet["game"]],
        [r["rss"] * mib for r in quiet["peer"]], "MiB", 1)
    row("   VmHWM after the idle stretch (sgt-solo)", [r["hwm"] * mib for r in quiet["game"]],
        [r["hwm"] * mib for r in quiet["peer"]], "MiB", 1)
    game, peer = session["game"], session["peer"]
    row("   VmRSS after a session (sgt-mines)", [game["rss"] * mib], [peer["rss"] * mib], "MiB", 1)
    row("   VmHWM after a session (sgt-mines)", [game["hwm"] * mib], [peer["hwm"] * mib], "MiB", 1)
    print(f"   game session: each memory difficulty won, {SESSION_LADDER_LEVELS} ladder levels, every puzzle, "
          f"settings and records opened; {game['taps']} taps in {game['seconds']:.0f} s, {game['threads']} threads")
    print(f"   sgt-mines session: {peer['games']} games, {peer['clicks']} cells opened or flagged in "
          f"{peer['seconds']:.0f} s, {peer['threads']} threads")


def print_ladder(ladder, levels):
    readings = ladder["readings"]
    print(f"5. the game alone, headless: resident memory over {levels} ladder levels, every one won "
          f"({ladder['pairs']} pairs in {ladder['seconds']:.0f} s)")
    print(f"   {'after level':>12} {'VmRSS MiB':>10} {'VmHWM MiB':>10} {'seconds':>8}")
    for r in readings:
        print(f"   {r['level']:>12} {r['rss'] / 1024:>10.1f} {r['hwm'] / 1024:>10.1f} {r['seconds']:>8.1f}")
    *before, end = readings
    # From level 200 on, past the boards that grow; from the latest reading below it in a shorter run.
    start = next((r for r in reversed(before) if r["level"] <= GROWTH_FROM), None)
    if start:
        growth = (end["rss"] - start["rss"]) / (end["level"] - start["level"])
        print(f"   VmRSS growth from level {start['level']} to {end['level']}: {growth:.3f} KiB "
              f"({1024 * growth:.0f} bytes) per level")


def print_report(binary, version, plan, opened, clock, quiet, starts, session, ladder):
    print(f"game {binary} beside sgt-puzzles {version}, one Xvfb {SCREEN} (-noreset, one connection kept open)")
    print(f"every window {SIZE}: the game's own; sgt-mines opens at {opened['mines']}, sgt-solo at "
          f"{opened['solo']}, each resized to {SIZE} once mapped; sizes below are read back from X")
    print(f"figures over {plan.repetitions} repetition(s), alternating game and peer; a ratio is taken per "
          "repetition (per launch for 3.)")
    header()
    print_repeated(f"1. clock running, {plan.clock_seconds:.0f} s each: memory easy vs sgt-mines", clock, "sgt-mines")
    print_repeated(f"2. idle, {plan.idle_seconds:.0f} s each: still main menu vs sgt-solo", quiet, "sgt-solo")
    print_launches(starts)
    print_memory(quiet, session)
    print_ladder(ladder, plan.levels)
    print("- : no ratio, the peer's figure is 0.  CPU counts in clock ticks of "
          f"{1000 / os.sysconf('SC_CLK_TCK'):.0f} ms, summed over all threads.")
    print(f"threads: game {clock['game'][0]['threads']} in the memory game, {quiet['game'][0]['threads']} on the "
          f"menu; sgt-mines {clock['peer'][0]['threads']}, sgt-solo {quiet['peer'][0]['threads']}")
    for label, results in (("game, clock", clock["game"]), ("sgt-mines, clock", clock["peer"]),
                           ("game, idle", quiet["game"]), ("sgt-solo, idle", quiet["peer"])):
        print(f"wake-ups/s by thread, {label}: {by_kind(results)}")
    for side in ("game", "peer"):
        replaced = sum(r["windows"] > 1 for r in starts[side])
        if replaced:
            print(f"{side}: {replaced} of {len(starts[side])} launches mapped a window and replaced it with "
                  "another; 'mapped' is the first")
    print(f"clocks: {clock['game'][0]['note']}; each window's clock area compared in captures 1.5 s apart, "
          "before and after each measure")
    problems = [f"{what} did not visibly count in its window in repetition {i + 1}: measure 1 is not of a "
                "running clock"
                for side, what in (("game", "the game's clock"), ("peer", "sgt-mines' timer"))
                for i, r in enumerate(clock[side]) if not r["clock"]]
    if session["game"]["missing"]:
        problems.append("the window's store lacks " + ", ".join(session["game"]["missing"]) +
                        ": the window did not play the session its automation copy did")
    wrong = [f"{label} {sizes(results)}" for label, results in (
        ("clock game", clock["game"]), ("sgt-mines", clock["peer"]), ("idle game", quiet["game"]),
        ("sgt-solo", quiet["peer"]), ("launch game", starts["game"]), ("launch sgt-solo", starts["peer"]),
        ("session game", [session["game"]]), ("session sgt-mines", [session["peer"]])) if sizes(results) != SIZE]
    if wrong:
        problems.append("windows not at " + SIZE + ": " + ", ".join(wrong))
    for problem in problems:
        print(f"WARNING: {problem}")
    return 1 if problems else 0


def package_version():
    found = subprocess.run(["dpkg-query", "-W", "-f", "${Version}", "sgt-puzzles"], capture_output=True, text=True)
    return found.stdout.strip() if found.returncode == 0 else "(version unknown)"


def parse_plan():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("binary")
    parser.add_argument("mines")
    parser.add_argument("solo")
    parser.add_argument("--quick", action="store_true", help="a smoke run: short measures, one repetition")
    parser.add_argument("--levels", type=int, help=f"ladder levels played headless (default {FULL.levels}, "
                        f"{QUICK.levels} with --quick)")
    parser.add_argument("--launches", type=int, help="launches measured per program")
    parser.add_argument("--shots", help="a folder to keep the screenshots in")
    args = parser.parse_args()
    plan = QUICK if args.quick else FULL
    chosen = {key: value for key, value in (("levels", args.levels), ("launches", args.launches)) if value is not None}
    if any(value < 1 for value in chosen.values()):
        parser.error("--levels and --launches must be 1 or more")
    return args, dataclasses.replace(plan, **chosen)


def measure(run, display, binary, args, plan, name):
    """Every measure in turn, the headless ladder last so that it does not share the machine with a window."""
    game_env = {**os.environ, "DISPLAY": name, "SDL_AUDIODRIVER": "dummy"}
    peer_env = {**os.environ, "DISPLAY": name, "GDK_BACKEND": "x11"}
    park_pointer(game_env)
    warm_up(run, display, game_command(binary, run.folder("warm-up-data")), game_env, "the game")
    opened = {"mines": warm_up(run, display, [args.mines], peer_env, "sgt-mines"),
              "solo": warm_up(run, display, [args.solo], peer_env, "sgt-solo")}
    opened = {key: f"{size[0]}x{size[1]}" for key, size in opened.items()}
    clock = repeated(plan.repetitions,
                     lambda i: game_clock(run, display, binary, game_env, plan.clock_seconds, i),
                     lambda i: mines_clock(run, display, args.mines, peer_env, plan.clock_seconds, i))
    quiet = repeated(plan.repetitions,
                     lambda i: idle(run, display, game_command(binary, run.folder(f"idle-data{i}")), game_env,
                                    "the game", plan.idle_seconds, False),
                     lambda i: idle(run, display, [args.solo], peer_env, "sgt-solo", plan.idle_seconds, True))
    starts = launches(run, display, plan.launches, {
        "game": (game_command(binary, run.folder("launch-data")), game_env, "game"),
        "peer": ([args.solo], peer_env, "sgt-solo")})
    session = {"game": game_session(run, display, binary, game_env),
               "peer": mines_session(run, display, args.mines, peer_env, plan.mines_games)}
    ladder = ladder_memory(run, binary, plan.levels)
    return opened, clock, quiet, starts, session, ladder


def main():
    args, plan = parse_plan()
    binary = os.path.abspath(args.binary)
    missing = [tool for tool in ("Xvfb", "xdotool") if shutil.which(tool) is None]
    if missing:
        sys.exit("needs " + ", ".join(missing))
    if not os.access(binary, os.X_OK):
        sys.exit(f"no game at {binary}")
    absent = [peer for peer in (args.mines, args.solo) if not os.access(peer, os.X_OK)]
    if absent:
        print(f"no peer at {', '.join(absent)}: install sgt-puzzles ('sudo apt-get install sgt-puzzles')")
        return 0
    watchdog = round(2 * plan.estimate() + 120)

    def give_up(signum, _frame):
        raise SystemExit(f"stopped by signal {signum}" if signum != signal.SIGALRM else
                         f"gave up after {watchdog} s")

    for signum in (signal.SIGTERM, signal.SIGHUP, signal.SIGALRM):
        signal.signal(signum, give_up)
    signal.alarm(watchdog)

    # Kept when its last client leaves: a fresh server makes GTK's first client load software GL.
    started = start_xvfb(SCREEN, options=("-noreset",))
    if started is None:
        sys.exit("Xvfb did not start")
    xvfb, name = started
    run = Run(args.shots)
    display = None
    try:
        built = time.strftime("%Y-%m-%d %H:%M:%S", time.localtime(os.path.getmtime(binary)))
        binary = pinned_copy(binary, run.work)
        display = Display(name)
        display.blacken_root()
        figures = measure(run, display, binary, args, plan, name)
    except RuntimeError as error:
        sys.exit(f"peers: {error}")
    finally:
        signal.alarm(0)
        run.end()
        if display:
            display.close()
        xvfb.terminate()
        xvfb.wait(timeout=20)
    return print_report(f"{args.binary} (built {built}, copied at the start)", package_version(), plan, *figures)


if __name__ == "__main__":
    sys.exit(main())
