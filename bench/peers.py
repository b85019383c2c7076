#!/usr/bin/env python3
"""The game measured beside two of Debian's sgt-puzzles, in one run under one
Xvfb, each program alone on the display while it is measured:

1. CPU with a clock counting: an easy memory game with its clock running
   (one card turned) against sgt-mines with its timer running (one cell
   opened), over ten seconds after settling.
2. Idle: the still main menu against sgt-solo, over twenty seconds: CPU, and
   wake-ups, the change in voluntary and involuntary context switches summed
   over all the process's threads.
3. Launch to pixels: from the launch until the window is mapped, until its
   pixels are no longer uniform, and until it shows the picture it then keeps
   (no change for QUIET seconds); medians over several launches after one
   warm-up each. The window is read with XGetImage every few milliseconds;
   the poll interval is printed as the resolution.
4. Resident memory: VmRSS and VmHWM after the idle stretch.

CPU is utime+stime of every thread from /proc/PID/stat. The game gets a fresh
data folder per measure (the launches share one, made by the warm-up).

Usage: bench/peers.py BINARY MINES SOLO [--launches N] [--shots DIR]"""
import argparse
import ctypes
import os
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
from driver import Player, named  # noqa: E402
from idle_cpu import cpu_seconds  # noqa: E402
from xvfb import start_xvfb  # noqa: E402

WIDTH, HEIGHT = 540, 960
SEED = "5"
MENU = "Inicio"
CLOCK_SETTLE, CLOCK_SECONDS = 3.0, 10.0
IDLE_SETTLE, IDLE_SECONDS = 4.0, 20.0
QUIET = 2.0
POLL_PAUSE = 0.002  # leaves the single-threaded X server free between captures
WINDOW_TIMEOUT = 15.0
WATCHDOG_SECONDS = 240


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
    ulong, vp, c_int = ctypes.c_ulong, ctypes.c_void_p, ctypes.c_int
    signatures = {
        "XOpenDisplay": ([ctypes.c_char_p], vp),
        "XCloseDisplay": ([vp], c_int),
        "XDefaultRootWindow": ([vp], ulong),
        "XInternAtom": ([vp, ctypes.c_char_p, c_int], ulong),
        "XSetErrorHandler": ([ERROR_HANDLER], vp),
        "XQueryTree": ([vp, ulong, ctypes.POINTER(ulong), ctypes.POINTER(ulong),
                        ctypes.POINTER(ctypes.POINTER(ulong)), ctypes.POINTER(ctypes.c_uint)], c_int),
        "XGetWindowAttributes": ([vp, ulong, ctypes.POINTER(XWindowAttributes)], c_int),
        "XGetWindowProperty": ([vp, ulong, ulong, ctypes.c_long, ctypes.c_long, c_int, ulong, ctypes.POINTER(ulong),
                                ctypes.POINTER(c_int), ctypes.POINTER(ulong), ctypes.POINTER(ulong),
                                ctypes.POINTER(ctypes.POINTER(ctypes.c_ubyte))], c_int),
        "XGetImage": ([vp, ulong, c_int, c_int, ctypes.c_uint, ctypes.c_uint, ulong, c_int], ctypes.POINTER(XImage)),
        "XDestroyImage": ([ctypes.POINTER(XImage)], c_int),
        "XSetWindowBackground": ([vp, ulong, ulong], c_int),
        "XClearWindow": ([vp, ulong], c_int),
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
        if self.shots:
            os.makedirs(self.shots, exist_ok=True)
            write_png(os.path.join(self.shots, name + ".png"), shot)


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


def cpu_share(program, seconds):
    """Share of one core and wake-ups over the next `seconds`."""
    cpu, before, started = cpu_seconds(program.pid), switches(program.pid), time.monotonic()
    time.sleep(seconds)
    cpu, after, elapsed = cpu_seconds(program.pid) - cpu, switches(program.pid), time.monotonic() - started
    kinds = wakeups_between(before, after)
    return {"cpu": 100 * cpu / elapsed, "wakeups": sum(kinds.values()), "kinds": kinds, "seconds": elapsed,
            "threads": len(after)}


def xdotool(env, *arguments):
    subprocess.run(["xdotool", *arguments], env=env, check=True, capture_output=True, timeout=30)


def click(env, window, x, y):
    xdotool(env, "mousemove", "--window", str(window), str(round(x)), str(round(y)),
            "mousedown", "1", "sleep", "0.05", "mouseup", "1")


def park_pointer(env):
    """The pointer out of every window, so no hover changes what they draw."""
    xdotool(env, "mousemove", "1023", "1023")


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


def window_area(canvas, rect):
    """A canvas rectangle (y up from the bottom) as window pixels (left, top, right, bottom)."""
    scale = WIDTH / canvas[0]
    x, y, w, h = rect
    return (round(x * scale), round(HEIGHT - (y + h) * scale), round((x + w) * scale), round(HEIGHT - y * scale))


def game_clock(run, display, binary, env):
    twin = Player(run, binary, "--ads", "never", "--window", f"{WIDTH}x{HEIGHT}")
    game = run.start([binary, "--data-dir", run.folder("clock-data"), "--seed", SEED, "--ads", "never",
                      "--window", f"{WIDTH}x{HEIGHT}"], env)
    window = wait_for_window(display, game, "the game")

    def tap(dump, element):
        x, y, w, h = element["rect"]
        scale = WIDTH / dump["canvas"][0]
        click(env, window, (x + w / 2) * scale, HEIGHT - (y + h / 2) * scale)
        twin.send(f"tap {x + w / 2} {y + h / 2}")

    def wait(seconds):
        twin.send(f"wait {seconds}")
        time.sleep(seconds)

    wait(1.5)
    menu = twin.dump()
    if menu["screen"] != MENU:
        raise RuntimeError(f"the game opened on {menu['screen']!r}, not {MENU!r}")
    tap(menu, named(menu, "botonEasy"))
    wait(2)
    board = twin.dump()
    if board["screen"] != "Memory game":
        raise RuntimeError(f"the easy level led to {board['screen']!r}")
    first_card = next(iter(twin.cards().values()))[0]
    shown_before = named(board, "timerLabel")["text"]
    tap(board, first_card)  # the clock starts with the first turned card
    park_pointer(env)
    wait(1)
    clock = named(twin.dump(), "timerLabel")
    twin_counts = clock["text"] != shown_before
    twin.close()  # the automation copy quits before the measure
    window_counts = clock_moves(display, window, window_area(board["canvas"], clock["rect"]), run, "game-clock")
    time.sleep(max(0.0, CLOCK_SETTLE - 2.5))  # the clock has counted for 2.5 s by now
    alive(game, "the game")
    measured = cpu_share(game, CLOCK_SECONDS)
    window_counts = window_counts and clock_moves(display, window, window_area(board["canvas"], clock["rect"]),
                                                  run, "game-clock-after")
    run.stop(game)
    return {**measured, "clock": twin_counts and window_counts,
            "note": f"the automation copy's clock went {shown_before} -> {clock['text']} in 1 s"}


def mines_clock(run, display, mines, env):
    program = run.start([mines], env)
    window = wait_for_window(display, program, "sgt-mines")
    time.sleep(1)
    shot = display.pixels(window)
    if shot is None:
        raise RuntimeError("sgt-mines' window cannot be read")
    width, height, _ = shot
    # The middle of the window is a cell of the board; the first opened cell is never a mine.
    click(env, window, width / 2, height / 2)
    park_pointer(env)
    time.sleep(0.5)
    status = (0, height - 30, width, height)  # the status line, where the timer counts
    clock = clock_moves(display, window, status, run, "mines-clock")
    time.sleep(max(0.0, CLOCK_SETTLE - 2.0))  # the timer has counted for 2 s by now
    alive(program, "sgt-mines")
    measured = cpu_share(program, CLOCK_SECONDS)
    clock = clock and clock_moves(display, window, status, run, "mines-clock-after")
    run.stop(program)
    return {**measured, "clock": clock}


# 2 and 4. Idle, and resident memory ------------------------------------------------------

def idle(run, display, command, env, what):
    program = run.start(command, env)
    wait_for_window(display, program, what)
    time.sleep(IDLE_SETTLE)
    alive(program, what)
    measured = cpu_share(program, IDLE_SECONDS)
    rss, hwm = resident_kib(program.pid)
    run.stop(program)
    return {**measured, "rss": rss, "hwm": hwm}


# 3. Launch to pixels ------------------------------------------------------------------

def launch_to_pixels(run, display, command, env, what):
    """Seconds from the launch to the window mapped, to its first non-uniform pixels and to the picture it
    keeps, and the poll intervals. Each time is when the capture that first saw it came back."""
    started = time.monotonic()
    program = run.start(command, env)
    window = mapped = drawn = changed = previous = None
    polls, windows = [], set()
    while True:
        now = time.monotonic()
        if now - started > WINDOW_TIMEOUT:
            raise RuntimeError(f"{what} drew nothing steady in {WINDOW_TIMEOUT:.0f} s")
        alive(program, what)
        window = window or display.shown_window(program.pid)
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
            "poll": statistics.median(intervals), "poll_max": max(intervals), "windows": len(windows)}


def launches(run, display, count, programs):
    """Warm-up launches first, then the programs in turn so that neither gets a quieter machine."""
    results = {name: [] for name in programs}
    for i in range(count + 1):
        for name, (command, env) in programs.items():
            result = launch_to_pixels(run, display, command, env, f"{name}-launch{i}")
            if i:
                results[name].append(result)
    return results


# The report -----------------------------------------------------------------------

def ratio(a, b):
    return f"{a / b:9.2f}" if b else "        -"


def by_kind(measured):
    """Wake-ups per second by kind of thread, the busiest first."""
    kinds = sorted(measured["kinds"].items(), key=lambda item: -item[1])
    return ", ".join(f"{kind} {count / measured['seconds']:.1f}" for kind, count in kinds if count) or "none"


def print_report(binary, version, clock, quiet, starts):
    print(f"game {binary} beside sgt-puzzles {version}, one Xvfb 1024x1024x24, game window {WIDTH}x{HEIGHT}")
    print(f"{'':44} {'game':>10} {'peer':>10} {'game/peer':>9}")

    def row(label, game, peer, unit, digits=2):
        print(f"{label:44} {game:>10.{digits}f} {peer:>10.{digits}f} {ratio(game, peer)}  {unit}")

    print(f"1. clock running, {CLOCK_SECONDS:.0f} s: memory easy vs sgt-mines")
    row("   CPU, share of one core", clock["game"]["cpu"], clock["peer"]["cpu"], "%")
    row(f"   wake-ups over {CLOCK_SECONDS:.0f} s", clock["game"]["wakeups"], clock["peer"]["wakeups"], "", 0)
    row("   wake-ups per second", clock["game"]["wakeups"] / clock["game"]["seconds"],
        clock["peer"]["wakeups"] / clock["peer"]["seconds"], "/s", 1)
    print(f"2. idle, {IDLE_SECONDS:.0f} s: still main menu vs sgt-solo")
    row("   CPU, share of one core", quiet["game"]["cpu"], quiet["peer"]["cpu"], "%")
    row(f"   wake-ups over {IDLE_SECONDS:.0f} s", quiet["game"]["wakeups"], quiet["peer"]["wakeups"], "", 0)
    row("   wake-ups per second", quiet["game"]["wakeups"] / quiet["game"]["seconds"],
        quiet["peer"]["wakeups"] / quiet["peer"]["seconds"], "/s", 1)
    count = len(starts["game"])
    print(f"3. launch to pixels, median of {count} (after a warm-up): main menu vs sgt-solo's board")
    for key, label in (("mapped", "window mapped"), ("drawn", "first non-uniform pixels"),
                       ("settled", f"picture it keeps ({QUIET:.0f} s unchanged)")):
        row(f"   {label}", 1000 * statistics.median(r[key] for r in starts["game"]),
            1000 * statistics.median(r[key] for r in starts["peer"]), "ms", 1)
    poll = [1000 * r["poll"] for side in starts.values() for r in side]
    poll_max = max(1000 * r["poll_max"] for side in starts.values() for r in side)
    print(f"   poll: XGetImage of the window in a loop, median interval {statistics.median(poll):.1f} ms, "
          f"longest {poll_max:.1f} ms")
    for side in ("game", "peer"):
        each = ", ".join(f"{1000 * r['drawn']:.0f}/{1000 * r['settled']:.0f}" for r in starts[side])
        print(f"   {side} launches, drawn/kept ms: {each}")
    print("4. resident memory after the idle stretch")
    row("   VmRSS", quiet["game"]["rss"] / 1024, quiet["peer"]["rss"] / 1024, "MiB", 1)
    row("   VmHWM", quiet["game"]["hwm"] / 1024, quiet["peer"]["hwm"] / 1024, "MiB", 1)
    print("- : the peer's figure is 0.  CPU counts in clock ticks of "
          f"{1000 / os.sysconf('SC_CLK_TCK'):.0f} ms, summed over all threads.")
    print(f"threads: game {clock['game']['threads']} in the memory game, {quiet['game']['threads']} on the menu; "
          f"sgt-mines {clock['peer']['threads']}, sgt-solo {quiet['peer']['threads']}")
    for label, measured in (("game, clock", clock["game"]), ("sgt-mines, clock", clock["peer"]),
                            ("game, idle", quiet["game"]), ("sgt-solo, idle", quiet["peer"])):
        print(f"wake-ups/s by thread, {label}: {by_kind(measured)}")
    for side in ("game", "peer"):
        replaced = sum(r["windows"] > 1 for r in starts[side])
        if replaced:
            print(f"{side}: {replaced} of {count} launches mapped a window and replaced it with another; "
                  "'mapped' is the first")
    print(f"clocks: {clock['game']['note']}; each window's clock area compared in captures 1.5 s apart, "
          "before and after the measure")
    problems = [what for what, ok in (("the game's clock", clock["game"]["clock"]),
                                      ("sgt-mines' timer", clock["peer"]["clock"])) if not ok]
    for what in problems:
        print(f"WARNING: {what} did not visibly count in its window: measure 1 is not of a running clock")
    return 1 if problems else 0


def package_version():
    found = subprocess.run(["dpkg-query", "-W", "-f", "${Version}", "sgt-puzzles"], capture_output=True, text=True)
    return found.stdout.strip() if found.returncode == 0 else "(version unknown)"


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("binary")
    parser.add_argument("mines")
    parser.add_argument("solo")
    parser.add_argument("--launches", type=int, default=5, help="launches measured per program")
    parser.add_argument("--shots", help="a folder to keep the screenshots in")
    args = parser.parse_args()
    binary = os.path.abspath(args.binary)
    missing = [tool for tool in ("Xvfb", "xdotool") if shutil.which(tool) is None]
    if missing:
        sys.exit("needs " + ", ".join(missing))
    if args.launches < 1:
        sys.exit("--launches must be 1 or more")
    if not os.access(binary, os.X_OK):
        sys.exit(f"no game at {binary}")

    def give_up(signum, _frame):
        raise SystemExit(f"stopped by signal {signum}" if signum != signal.SIGALRM else
                         f"gave up after {WATCHDOG_SECONDS} s")

    for signum in (signal.SIGTERM, signal.SIGHUP, signal.SIGALRM):
        signal.signal(signum, give_up)
    signal.alarm(WATCHDOG_SECONDS)

    started = start_xvfb()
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
        game_env = {**os.environ, "DISPLAY": name, "SDL_AUDIODRIVER": "dummy"}
        peer_env = {**os.environ, "DISPLAY": name, "GDK_BACKEND": "x11"}
        park_pointer(game_env)
        clock = {"game": game_clock(run, display, binary, game_env),
                 "peer": mines_clock(run, display, args.mines, peer_env)}
        quiet = {"game": idle(run, display, [binary, "--data-dir", run.folder("idle-data"), "--ads", "never",
                                             "--window", f"{WIDTH}x{HEIGHT}"], game_env, "the game"),
                 "peer": idle(run, display, [args.solo], peer_env, "sgt-solo")}
        starts = launches(run, display, args.launches, {
            "game": ([binary, "--data-dir", run.folder("launch-data"), "--ads", "never",
                      "--window", f"{WIDTH}x{HEIGHT}"], game_env),
            "peer": ([args.solo], peer_env)})
    except RuntimeError as error:
        sys.exit(f"peers: {error}")
    finally:
        signal.alarm(0)
        run.end()
        if display:
            display.close()
        xvfb.terminate()
        xvfb.wait(timeout=20)
    return print_report(f"{args.binary} (built {built}, copied at the start)", package_version(), clock, quiet,
                        starts)


if __name__ == "__main__":
    sys.exit(main())
