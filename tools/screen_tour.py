#!/usr/bin/env python3
"""screen_tour.py BINARY OUT_DIR [--window WxH]... [--language CODE]... [--sheet PATH]

Plays the game in its automation mode and saves a screenshot of every screen
and notable state as OUT_DIR/<state>_<W>x<H>_<lang>.png, for each window
shape and language asked for. Each scene runs in a program of its own, on a
fresh data folder, with a fixed seed and fixed waits, so that two tours of
the same program give the same bytes. OUT_DIR/tour.json records the states
each scene took, in order, for contact_sheet.py; --sheet writes the contact
sheet of the shots just taken."""

import argparse
import concurrent.futures
import contextlib
import math
import os
import pathlib
import re
import sqlite3
import sys
import time

sys.dont_write_bytecode = True  # keep the source tree free of caches
TOOLS = pathlib.Path(__file__).resolve().parent
E2E = TOOLS.parent / "tests" / "e2e"
sys.path[:0] = [str(TOOLS), str(E2E)]
import contact_sheet  # noqa: E402
from driver import Player, named, walk  # noqa: E402
from sliding_test import solve as solve_sliding  # noqa: E402
from sudoku_test import board_cells, completions, grid_position  # noqa: E402
from wordsearch_test import placements  # noqa: E402

DEFAULT_WINDOWS = ["540x1260", "540x960", "600x800", "960x540"]
DEFAULT_LANGUAGES = ["en", "de"]
FRAME = 1 / 60
# Scores carry the wall clock's date; the leaderboards show it, so it is
# rewritten to this moment (2024-01-02 UTC) before they open.
PINNED_SCORE_DATE = 1704196800
# The rest of what the program reads from its surroundings.
PINNED_ENVIRONMENT = {"TZ": "UTC", "LANG": "C.UTF-8", "LC_ALL": "C.UTF-8"}
UNPINNED_ENVIRONMENT = ("LANGUAGE", "LC_MESSAGES", "XDG_DATA_HOME")


def centre(element):
    x, y, w, h = element["rect"]
    return x + w / 2, y + h / 2


def text_of(element):
    return next(e["text"] for e in walk(element) if "text" in e)


class OutOfReach(Exception):
    """The layout at this window shape puts a target where no tap lands: off
    the canvas or under the banner, which takes the pointer."""


class Cleanups:
    """Stands in for the test case that driver.Player hands its clean-ups to."""

    def __init__(self, stack):
        self.addCleanup = stack.callback


class Tour:
    """One scene's run of the program at one window shape and language."""

    def __init__(self, player, out_dir, window, language):
        self.player = player
        self.out_dir = out_dir
        self.suffix = f"_{window}_{language}.png"
        self.shots = []
        self.states = []
        self.notes = []
        self._reach = None

    def send(self, command):
        self.player.send(command)

    def wait(self, seconds):
        self.send(f"wait {seconds}")

    def shot(self, state, settle=0.0):
        if settle:
            self.wait(settle)
        path = os.path.join(self.out_dir, state + self.suffix)
        self.send(f"screenshot {path}")
        self.shots.append(path)
        self.states.append(state)

    def dump(self):
        return self.player.dump()

    def element(self, name, dump=None):
        """The element a tap by that name reaches: the overlay's first."""
        dump = dump or self.dump()
        overlay = [e for e in walk(dump["overlay"]) if e["name"] == name] if dump["overlay"] else []
        found = next((e for e in overlay if e["visible"]), None) or named(dump, name)
        if found is None:
            raise AssertionError(f"no element named {name!r} on {dump['screen']!r}")
        return found

    def reach(self):
        """The part of the canvas that takes taps: (left, bottom, right, top)."""
        if self._reach is None:
            dump = self.dump()
            width, height = dump["canvas"]
            bottom, top = 0, height
            banner = named(dump, "AdBanner")
            if banner and banner["visible"]:
                _, y, _, h = banner["rect"]
                bottom, top = (y + h, top) if y <= 0 else (bottom, y)
            self._reach = (0, bottom, width, top)
        return self._reach

    def target(self, element, bounds=None):
        """The centre of the part of an element that a press can land on, or
        of its part within other bounds (left, bottom, right, top)."""
        x, y, w, h = element["rect"]
        left, bottom, right, top = bounds or self.reach()
        x0, x1, y0, y1 = max(x, left), min(x + w, right), max(y, bottom), min(y + h, top)
        if x0 >= x1 or y0 >= y1:
            raise OutOfReach(f"{element['name']!r} lies beyond {'the canvas' if bounds else 'the canvas or under the banner'}")
        return (x0 + x1) / 2, (y0 + y1) / 2

    def tap(self, name, settle=0.5):
        """Taps a shown element by name, refusing one that is not there."""
        element = self.element(name)
        if not element["visible"]:
            raise AssertionError(f"{name!r} is not shown")
        self.tap_element(element, settle)

    def tap_element(self, element, settle=0.0):
        x, y = self.target(element)
        self.send(f"tap {x:.3f} {y:.3f}")
        if settle:
            self.wait(settle)

    def drag(self, source, destination, seconds, held=None, raw_pointer=False):
        """Drags from one element to another; with held, the pointer stops
        halfway for a screenshot of that name, then goes on. The pressed
        element follows the pointer anywhere on the canvas, the banner too;
        a game that reads the pointer itself (raw_pointer) sees the press
        under the banner as well."""
        left, _, right, top = self.reach()
        canvas = (left, 0, right, top)
        (x1, y1) = self.target(source, canvas if raw_pointer else None)
        (x2, y2) = self.target(destination, canvas)
        if held is None:
            self.send(f"drag {x1:.3f} {y1:.3f} {x2:.3f} {y2:.3f} {seconds}")
            return
        steps = max(2, round(seconds / FRAME))
        self.send(f"press {x1:.3f} {y1:.3f}")
        for k in range(1, steps + 1):
            self.send(f"move {x1 + (x2 - x1) * k / steps:.3f} {y1 + (y2 - y1) * k / steps:.3f}")
            if k == steps // 2:
                self.shot(held)
        self.send(f"release {x2:.3f} {y2:.3f}")

    def expect_screen(self, screen):
        shown = self.player.screen()
        if shown != screen:
            raise AssertionError(f"on {shown!r}, not {screen!r}")

    def frames_until(self, condition, longest_seconds):
        """Runs frame by frame until condition(dump) holds; the frames it took."""
        for frames in range(math.ceil(longest_seconds / FRAME) + 1):
            if condition(self.dump()):
                return frames
            self.wait(f"{FRAME:.6f}")
        raise AssertionError(f"still waiting after {longest_seconds} s")


# Scenes ------------------------------------------------------------------------------

def menus(tour):
    tour.shot("inicio", settle=1)
    tour.tap("botonSettings", settle=1)
    tour.expect_screen("Settings")
    tour.shot("settings")
    tour.tap("botonPrivacy", settle=1)
    tour.expect_screen("Privacy")
    tour.shot("privacy")
    tour.tap("botonAceptar", settle=1)
    tour.tap("botonRecords", settle=1)
    tour.expect_screen("Records")
    tour.shot("records_empty")
    tour.tap("botonBack", settle=1)
    tour.tap("botonMarcadores", settle=1)
    tour.shot("leaderboards_empty")
    tour.send("back")
    tour.tap("botonLogros", settle=1)
    tour.shot("achievements_locked")


def first_pair(tour):
    faces = tour.player.cards()
    return next(pair for pair in faces.values() if len(pair) == 2)


def clear_board(tour):
    """Turns up every pair left, one pair at a time, as driver.Player does."""
    faces = tour.player.cards()
    if not faces:
        raise AssertionError("no cards to clear")
    for pair in faces.values():
        for card in pair:
            tour.tap_element(card)
        tour.wait(1.3)
    tour.wait(1)


def memory_game(button, difficulty, then=None):
    def scene(tour):
        tour.tap(button, settle=2)
        tour.expect_screen("Memory game")
        tour.shot(f"memory_{difficulty}_dealt")
        one, other = first_pair(tour)
        tour.tap_element(one, settle=1)
        tour.shot(f"memory_{difficulty}_card_up")
        tour.tap_element(other, settle=0.4)
        tour.shot(f"memory_{difficulty}_pair_shown")
        tour.shot(f"memory_{difficulty}_pair_cleared", settle=0.9)
        clear_board(tour)
        if not tour.element("endPanel")["visible"]:
            raise AssertionError("no end panel after the last pair")
        tour.shot(f"memory_{difficulty}_won", settle=1)
        if then:
            then(tour)
    scene.__name__ = f"memory_{difficulty}"
    return scene


def pin_score_dates(tour):
    with contextlib.closing(sqlite3.connect(os.path.join(tour.player.data, "scores.db"))) as db:
        db.execute("UPDATE scores SET submitted_at = ?", (PINNED_SCORE_DATE,))
        db.commit()


def results_after_a_win(tour):
    tour.tap("botonBack", settle=1)
    tour.tap("botonRecords", settle=1)
    tour.expect_screen("Records")
    tour.shot("records")
    tour.tap("botonBack", settle=1)
    pin_score_dates(tour)
    tour.tap("botonMarcadores", settle=1)
    tour.shot("leaderboards")
    tour.send("back")
    tour.tap("botonLogros", settle=1)
    tour.shot("achievements")


def memory_animated(tour):
    """A card turning and a pair leaving with the animations on."""
    tour.tap("botonSettings", settle=1)
    tour.tap("botonAnimaciones", settle=0.5)
    tour.tap("botonBack", settle=1)
    tour.tap("botonEasy", settle=2)
    one, other = first_pair(tour)
    tour.tap_element(one, settle=0.07)
    tour.shot("memory_animated_turning")
    tour.wait(1)
    tour.tap_element(other, settle=1.0)
    tour.shot("memory_animated_pair_popping")
    tour.shot("memory_animated_pair_leaving", settle=0.3)


def ladder(tour):
    tour.tap("botonExtra", settle=1)
    tour.expect_screen("Memory game levels")
    tour.shot("ladder_start")
    tour.tap("botonStart", settle=2)
    tour.shot("ladder_running")
    clear_board(tour)
    tour.shot("ladder_won", settle=1)
    tour.send("back")
    tour.wait(1)
    tour.tap("botonExtra", settle=1)
    tour.expect_screen("SelectLevel")
    tour.shot("memory_level_choice")
    tour.tap("botonContinue", settle=1)
    tour.shot("ladder_start_level2")


def ladder_timeout(tour):
    """Runs out of time, then watches the rewarded video that saves the level."""
    tour.tap("botonExtra", settle=1)
    tour.tap("botonStart", settle=2)
    one, _ = first_pair(tour)
    tour.tap_element(one)
    tour.wait(55)
    tour.shot("ladder_timeout")
    tour.tap("botonRewardedAd", settle=1)
    tour.element("AdCountdown")
    tour.shot("ad_rewarded")
    tour.wait(5)
    tour.shot("ad_rewarded_finished")
    tour.tap("AdContinue", settle=1.5)
    tour.shot("ladder_rewarded")


def ladder_interstitial(tour):
    """An interstitial follows every even ladder level."""
    tour.tap("botonExtra", settle=1)
    for _ in range(2):
        tour.tap("botonStart", settle=2)
        clear_board(tour)
        if named(tour.dump(), "AdInterstitial") is None:
            tour.tap("newGameButton", settle=1)
    tour.element("AdInterstitial")
    tour.shot("ad_interstitial")
    tour.wait(2.1)
    tour.shot("ad_interstitial_closable")
    tour.tap("AdClose", settle=1)
    tour.shot("ladder_won_level2")


def sliding_board(tour):
    """The slots, and the tile number on each slot (0 for the gap)."""
    dump = tour.dump()
    slots = [e for e in named(dump, "board")["children"] if e["name"].startswith("slot")]
    centres = [centre(e) for e in slots]
    tiles = [e for e in named(dump, "tilesPanel")["children"] if e["name"].isdigit() and e["visible"]]
    on_slot = [0] * len(slots)
    for tile in tiles:
        x, y = centre(tile)
        nearest = min(range(len(slots)), key=lambda k: (centres[k][0] - x) ** 2 + (centres[k][1] - y) ** 2)
        on_slot[nearest] = int(tile["name"]) + 1
    return slots, on_slot


def sliding(tour):
    tour.tap("botonSliding", settle=1.5)
    tour.expect_screen("Sliding Puzzle")
    tour.shot("sliding_start")
    slots, tiles = sliding_board(tour)
    for step, moved in enumerate(solve_sliding(tiles, math.isqrt(len(slots)))):
        gap = tiles.index(0)
        tour.drag(slots[moved], slots[gap], 0.25, held="sliding_dragging" if step == 0 else None, raw_pointer=True)
        tiles[gap], tiles[moved] = tiles[moved], 0
    if sliding_board(tour)[1][:-1] != list(range(1, len(tiles))):
        raise AssertionError("the picture is not whole")
    tour.shot("sliding_finished", settle=2)


def sudoku(tour):
    tour.tap("botonSudoku", settle=0.3)
    tour.expect_screen("Sudoku")
    tour.shot("sudoku_loading")
    # The clues are chosen in slices of wall-clock time, so the frame the
    # puzzle shows on may vary; what follows is timed from that frame.
    frames = tour.frames_until(lambda dump: named(dump, "loadingText")["textColor"][3] == 0, 30)
    tour.notes.append(("frames from the sudoku's loading to its puzzle", frames))
    tour.shot("sudoku_start", settle=3)
    dump = tour.dump()
    cells, given = board_cells(dump)
    solutions = completions(given)
    if len(solutions) != 1:
        raise AssertionError(f"{len(solutions)} solutions")
    solution = solutions[0]
    homes = {d: named(dump, f"number{d}") for d in range(1, 10)}
    empty = [i for i in sorted(cells) if not given[grid_position(i)[0]][grid_position(i)[1]]]

    def place(index, digit, held=None):
        tour.drag(homes[digit], cells[index], 0.2 if held else 0.1, held)
        tour.wait(0.35)  # the number shows its drop, then goes home

    def right(index):
        row, column = grid_position(index)
        return solution[row][column]

    row, _ = grid_position(empty[0])
    place(empty[0], next(d for d in range(1, 10) if d in given[row]))
    tour.shot("sudoku_conflict", settle=0.5)
    place(empty[0], right(empty[0]))
    tour.shot("sudoku_placed", settle=0.5)
    place(empty[1], right(empty[1]), held="sudoku_dragging")
    for index in empty[2:]:
        place(index, right(index))
    if not tour.element("solvedPanel")["visible"]:
        raise AssertionError("no solved panel")
    tour.shot("sudoku_solved", settle=1)


def tictactoe(tour):
    def play(*cells):
        for cell in cells:
            tour.tap(str(cell), settle=0)

    tour.tap("botonTicTacToe", settle=1)
    tour.expect_screen("TicTacToe")
    tour.shot("tictactoe_start")
    play(0, 1, 3)
    tour.shot("tictactoe_playing", settle=0.5)
    play(2, 6)
    tour.shot("tictactoe_win", settle=2)
    tour.tap("playAgain", settle=1)
    play(0, 1, 2, 4, 3, 5, 7, 6, 8)
    tour.shot("tictactoe_draw", settle=2)
    tour.tap("playAgain", settle=1)
    tour.tap("onePlayer", settle=1)
    play(4)
    tour.shot("tictactoe_vs_computer", settle=2)


def wordsearch_board(tour):
    dump = tour.dump()
    cells = {int(e["name"]): e for e in named(dump, "board")["children"] if e["name"].isdigit()}
    size = math.isqrt(len(cells))
    letters = [text_of(cells[k]) for k in range(len(cells))]
    grid = [letters[r * size:(r + 1) * size] for r in range(size)]
    words = [text_of(chip) for chip in named(dump, "wordLabelList")["children"]]
    return cells, grid, words


def word_marked(tour, index):
    chip = named(tour.dump(), "wordLabelList")["children"][index]
    return chip["children"][1]["children"][0]["visible"]


def find_word(tour, cells, grid, index, word, held=None):
    # A word may also read somewhere by chance; only its own place marks it.
    for first, last in placements(grid, word):
        tour.drag(cells[first], cells[last], 0.3, held, raw_pointer=True)
        held = None
        if word_marked(tour, index):
            return
        tour.tap("undo", settle=0.2)
    raise AssertionError(f"{word} is not on the board")


def wordsearch(tour):
    tour.tap("botonWordSearch", settle=1.5)
    tour.expect_screen("Word Search")
    tour.shot("wordsearch_categories")
    tour.tap_element(tour.element("categoryList")["children"][0], settle=1.5)
    tour.shot("wordsearch_start")
    cells, grid, words = wordsearch_board(tour)
    for index, word in enumerate(words):
        find_word(tour, cells, grid, index, word, held="wordsearch_dragging" if index == 0 else None)
        if index == 0:
            tour.shot("wordsearch_found", settle=2)
    tour.shot("wordsearch_finished", settle=2)


# What each scene asks of the program. Adverts are never ready but where a
# scene shows them: "always" makes every one ready at once.
NO_ADS = ("--ads", "never")
ADS = ("--ads", "always")
SCENES = [
    (menus, NO_ADS),
    (memory_game("botonEasy", "easy", then=results_after_a_win), NO_ADS),
    (memory_game("botonMedium", "medium"), NO_ADS),
    (memory_game("botonHard", "hard"), NO_ADS),
    (memory_game("botonVeryHard", "veryhard"), NO_ADS),
    (memory_animated, NO_ADS),
    (ladder, NO_ADS),
    (ladder_timeout, ADS),
    (ladder_interstitial, ADS),
    (sliding, NO_ADS),
    (sudoku, NO_ADS),
    (tictactoe, NO_ADS),
    (wordsearch, NO_ADS),
]


class Outcome:
    """What one scene's run gave: its screenshots and the states they show,
    its notes as (topic, value), and why it stopped early, if it did."""

    def __init__(self, tour, error=None, out_of_reach=None):
        self.shots, self.states, self.notes = tour.shots, tour.states, tour.notes
        self.error, self.out_of_reach = error, out_of_reach


def run_scene(binary, out_dir, scene, options, window, language):
    with contextlib.ExitStack() as stack:
        player = Player(Cleanups(stack), binary, "--window", window, "--device-language", language, *options)
        tour = Tour(player, out_dir, window, language)
        try:
            tour.wait(0.5)
            scene(tour)
        except OutOfReach as reason:
            return Outcome(tour, out_of_reach=str(reason))
        except Exception as error:  # one scene's failure must not stop the others
            return Outcome(tour, error=f"{type(error).__name__}: {error}")
        player.close()
        if player.process.returncode != 0:
            return Outcome(tour, error=f"the program exited with {player.process.returncode} (a command failed)")
        return Outcome(tour)


def parse_arguments(argv):
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[1], prog="screen_tour.py")
    parser.add_argument("binary")
    parser.add_argument("out_dir")
    parser.add_argument("--window", action="append", metavar="WxH", help=f"default: {' '.join(DEFAULT_WINDOWS)}")
    parser.add_argument("--language", action="append", metavar="CODE", help=f"default: {' '.join(DEFAULT_LANGUAGES)}")
    parser.add_argument("--scene", action="append", choices=[scene.__name__ for scene, _ in SCENES],
                        help="only these scenes (default: all)")
    parser.add_argument("--jobs", type=int, default=os.cpu_count() or 4, help="programs run at once")
    parser.add_argument("--sheet", metavar="PATH", help="also write the contact sheet of these shots, a PNG")
    arguments = parser.parse_args(argv)
    arguments.window = arguments.window or DEFAULT_WINDOWS
    arguments.language = arguments.language or DEFAULT_LANGUAGES
    for window in arguments.window:
        if not re.fullmatch(r"[1-9][0-9]*x[1-9][0-9]*", window):
            parser.error(f"--window {window!r} is not WxH")
    for language in arguments.language:
        if not re.fullmatch(r"[A-Za-z_.@0-9-]+", language):
            parser.error(f"--language {language!r} is not a language code")
    return arguments


def pin_environment():
    for name in UNPINNED_ENVIRONMENT:
        os.environ.pop(name, None)
    os.environ.update(PINNED_ENVIRONMENT)


def main(argv):
    arguments = parse_arguments(argv)
    binary = os.path.abspath(arguments.binary)
    out_dir = os.path.abspath(arguments.out_dir)
    if any(c.isspace() for c in out_dir):
        sys.exit("screen_tour.py: the automation mode names files by words, so OUT_DIR may hold no spaces")
    os.makedirs(out_dir, exist_ok=True)
    pin_environment()
    scenes = [(s, o) for s, o in SCENES if not arguments.scene or s.__name__ in arguments.scene]
    jobs = [(scene, options, window, language)
            for window in arguments.window for language in arguments.language for scene, options in scenes]
    started = time.monotonic()
    failures, unreached, shots, notes = [], [], [], {}
    states_of_run = [[] for _ in jobs]
    with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, arguments.jobs)) as pool:
        futures = {pool.submit(run_scene, binary, out_dir, *job): k for k, job in enumerate(jobs)}
        for future in concurrent.futures.as_completed(futures):
            scene, _, window, language = jobs[futures[future]]
            outcome = future.result()
            states_of_run[futures[future]] = outcome.states
            shots += outcome.shots
            for topic, value in outcome.notes:
                notes.setdefault(topic, set()).add(value)
            where = f"{scene.__name__} at {window} in {language}"
            last = os.path.basename(outcome.shots[-1]) if outcome.shots else "none"
            if outcome.error:
                failures.append(f"{where}: {outcome.error}")
            if outcome.out_of_reach:
                unreached.append(f"{where}, after {last}: {outcome.out_of_reach}")
    for topic, values in sorted(notes.items()):
        print(f"{topic}: {', '.join(map(str, sorted(values)))}")
        if len(values) > 1:
            print("warning: the runs disagree on this; screenshots that follow it may differ")
    for line in sorted(unreached):
        print(f"out of reach: {line}")
    for failure in sorted(failures):
        print(f"FAILED {failure}")
    # Each scene's runs in the order they were asked for, so that the record
    # does not depend on which finished first.
    taken = [(scene.__name__, contact_sheet.merged_order(run for job, run in zip(jobs, states_of_run) if job[0] is scene))
             for scene, _ in scenes]
    contact_sheet.write_manifest(out_dir, taken, arguments.language, [scene.__name__ for scene, _ in SCENES])
    others = sorted(set(os.listdir(out_dir)) - {os.path.basename(s) for s in shots} - {contact_sheet.MANIFEST})
    if others:
        print(f"note: {len(others)} other files in {out_dir}, e.g. {others[0]}")
    print(f"{len(shots)} screenshots of {len(jobs)} scene runs in {time.monotonic() - started:.1f} s into {out_dir}")
    if arguments.sheet:
        states = [state for _, run in taken for state in run]
        width, height = contact_sheet.write_sheet(out_dir, arguments.sheet, states, arguments.window, arguments.language)
        print(f"contact sheet: {width}x{height} px, {os.path.getsize(arguments.sheet)} bytes into {arguments.sheet}")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
