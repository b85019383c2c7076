#!/usr/bin/env python3
"""Compares zelquor's sudoku generator at the clue limits 17, 24 and 30 with
two other command-line generators, Debian's qqwing and sgt-solo (from
sgt-puzzles), run on the same machine in the same run, and rates every
program's puzzles with `zelquor --sudoku-rate`.

Each program makes COUNT puzzles (50 unless told) in one process:

    zelquor --sudoku-generate COUNT --max-clues L --seed SEED   (L = 17, 24, 30)
    qqwing --generate COUNT [--difficulty expert] --one-line
    sgt-solo --generate COUNT [3x3du]

The programs take turns, RUNS rounds (3 unless told), so that a busy spell of
the machine falls on all of them alike. A program's figure is the median over
the rounds of its wall-clock time, process start included, divided by COUNT:
seconds per puzzle. The ratio zelquor/peer below 1 means zelquor is faster.
zelquor's own figure (from its standard error, without the process start) is
shown too. Each peer runs at its default setting and at its hardest (qqwing's
expert, sgt-solo's unreasonable grade), which makes puzzles nearer to what
zelquor makes at a low limit. The clue counts (mean, fewest, most) are those of the first round's
puzzles: fewer clues is a harder-looking puzzle, and it takes more work to
reach, so compare times between programs that make similar puzzles. A limit
of 17 is never reached: zelquor then stops at its search bound with the fewest
clues it found.

The ratings: every program's puzzles, as 81-character lines in reading order
('.' for an empty cell), go to `zelquor --sudoku-rate` (or the binary given by
--rate-with), which answers a line `<difficulty>\\t<solutions>\\t<techniques>`
for each; the count of each difficulty is printed per program and limit. A
zelquor without that command prints "ratings: not available".

Measure a Release build (build-release/zelquor unless told). A peer that is
not installed is skipped with a message; install them with
`apt-get install qqwing sgt-puzzles`.

Usage: bench/sudoku_compare.py [build-release/zelquor] [--count N] [--runs R] [--seed S] [--rate-with BINARY]
"""
import argparse
import os
import re
import shutil
import statistics
import subprocess
import sys
import time

# sgt-puzzles installs its games under /usr/games, often not on PATH.
SEARCH_PATH = os.pathsep.join([os.environ.get("PATH", ""), "/usr/games"])
LIMITS = (17, 24, 30)
DIFFICULTIES = ("easy", "medium", "hard", "expert", "extreme", "invalid")


def qqwing_line(line):
    """A --one-line puzzle is already 81 characters, '.' for an empty cell."""
    line = line.strip()
    return line if re.fullmatch(r"[1-9.]{81}", line) else None


def sgt_line(line):
    """A 9x9 sgt-solo game ID ('3x3:' and then digits for clues, a letter for a
    run of empty cells, 'a' one, 'b' two and so on, and '_' between two clues)
    as 81 characters; None when the line does not cover 81 cells."""
    match = re.fullmatch(r"3x3:([0-9a-z_]+)", line.strip())
    if not match:
        return None
    cells = []
    for ch in match.group(1):
        if ch.isdigit():
            cells.append(ch)
        elif ch != "_":
            cells.append("." * (ord(ch) - ord("a") + 1))
    puzzle = "".join(cells)
    return puzzle if len(puzzle) == 81 else None


def zelquor_line(line):
    line = line.strip()
    return line if re.fullmatch(r"[1-9.]{81}", line) else None


class Program:
    def __init__(self, name, limit, command, line_of):
        self.name = name
        self.limit = limit  # None for a peer
        self.command = command
        self.line_of = line_of
        self.seconds = []
        self.reported = []
        self.puzzles = None
        self.failed = False

    def label(self):
        return self.name if self.limit is None else f"{self.name} {self.limit}"

    def run_once(self):
        started = time.perf_counter()
        done = subprocess.run(self.command, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
        elapsed = time.perf_counter() - started
        if done.returncode != 0:
            print(f"{self.label()} failed ({done.returncode}), left out of the rest: {' '.join(self.command)}\n"
                  f"{done.stderr.strip()}")
            self.failed = True
            return
        self.seconds.append(elapsed)
        reported = re.search(r"puzzles in ([0-9.e+-]+) s", done.stderr)
        if reported:
            self.reported.append(float(reported.group(1)))
        if self.puzzles is None:
            lines = [self.line_of(line) for line in done.stdout.splitlines() if line.strip()]
            unread = sum(line is None for line in lines)
            if unread:
                print(f"{self.label()}: {unread} lines not read as puzzles, left out of the clues and ratings")
            self.puzzles = [line for line in lines if line is not None]

    def clue_counts(self):
        return [sum(ch != "." for ch in puzzle) for puzzle in self.puzzles or []]


# Each peer at its default and at its hardest setting: the hardest makes
# puzzles nearer to what zelquor makes at a low limit.
PEER_SETTINGS = {
    "qqwing": [("", []), ("expert", ["--difficulty", "expert"])],
    "sgt-solo": [("", []), ("unreasonable", ["3x3du"])],
}


def peers(count):
    found = []
    qqwing = shutil.which("qqwing", path=SEARCH_PATH)
    if qqwing:
        for grade, extra in PEER_SETTINGS["qqwing"]:
            found.append(Program(" ".join(filter(None, ["qqwing", grade])), None,
                                 [qqwing, "--generate", str(count), *extra, "--one-line"], qqwing_line))
    else:
        print("qqwing not found: skipped (apt-get install qqwing)")
    solo = shutil.which("sgt-solo", path=SEARCH_PATH)
    if solo:
        for grade, extra in PEER_SETTINGS["sgt-solo"]:
            found.append(Program(" ".join(filter(None, ["sgt-solo", grade])), None,
                                 [solo, "--generate", str(count), *extra], sgt_line))
    else:
        print("sgt-solo not found: skipped (apt-get install sgt-puzzles)")
    return found


def build_type(binary):
    """The CMake build type of the build the binary came from, when its cache is beside it."""
    cache = os.path.join(os.path.dirname(binary), "CMakeCache.txt")
    try:
        with open(cache, encoding="utf-8") as lines:
            for line in lines:
                if line.startswith("CMAKE_BUILD_TYPE:"):
                    return line.split("=", 1)[1].strip() or "(none)"
    except OSError:
        return None
    return None


def rate(rater, puzzles):
    """The rater's lines for the puzzles, or None when it has no --sudoku-rate."""
    done = subprocess.run([rater, "--sudoku-rate"], input="".join(p + "\n" for p in puzzles),
                          stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
    if done.returncode == 2 or "unknown option" in done.stderr:
        return None
    if done.returncode != 0:
        print(f"--sudoku-rate failed ({done.returncode}): {done.stderr.strip()}")
        return []
    return [line for line in done.stdout.splitlines() if line.strip()]


def print_ratings(rater, programs):
    print()
    rated = []
    for program in programs:
        if not program.puzzles:
            continue
        lines = rate(rater, program.puzzles)
        if lines is None:
            print("ratings: not available")
            return
        rated.append((program, lines))
    print(f"ratings by {rater} --sudoku-rate:")
    print(f"{'program':<22} " + " ".join(f"{d:>8}" for d in DIFFICULTIES) + f" {'unrated':>8} {'not one':>8}")
    for program, lines in rated:
        counts = dict.fromkeys(DIFFICULTIES, 0)
        unrated = not_one = 0
        for line in lines:
            fields = line.split("\t")
            if fields[0] not in counts:
                unrated += 1
                continue
            counts[fields[0]] += 1
            if len(fields) > 1 and fields[0] != "invalid" and fields[1] != "1":
                not_one += 1
        unrated += max(0, len(program.puzzles) - len(lines))
        print(f"{program.label():<22} " + " ".join(f"{counts[d]:>8}" for d in DIFFICULTIES) +
              f" {unrated:>8} {not_one:>8}")
    print("(unrated: lines the rater did not answer with a difficulty; not one: rated puzzles whose solution count"
          " is not 1)")


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("zelquor", nargs="?", default="build-release/zelquor",
                        help="the zelquor binary, of a Release build (build-release/zelquor)")
    parser.add_argument("--count", type=int, default=50, help="puzzles per process (50)")
    parser.add_argument("--runs", type=int, default=3, help="rounds; the median is taken (3)")
    parser.add_argument("--seed", type=int, default=1, help="zelquor's seed, for the same puzzles every run (1)")
    parser.add_argument("--rate-with", help="the binary whose --sudoku-rate rates the puzzles (the zelquor binary)")
    args = parser.parse_args()
    if args.count < 1 or args.runs < 1:
        parser.error("--count and --runs must be at least 1")

    binary = os.path.abspath(args.zelquor)
    if not os.access(binary, os.X_OK):
        sys.exit(f"no zelquor binary at {binary}")
    kind = build_type(binary)
    if kind is not None and kind != "Release":
        print(f"warning: {binary} is a {kind} build; the figures are meant for a Release one")
    mine = [Program("zelquor", limit, [binary, "--sudoku-generate", str(args.count), "--max-clues", str(limit),
                                       "--seed", str(args.seed)], zelquor_line) for limit in LIMITS]
    others = peers(args.count)

    for _ in range(args.runs):
        for program in mine + others:
            if not program.failed:
                program.run_once()
    mine = [p for p in mine if p.seconds]
    others = [p for p in others if p.seconds]
    if not mine:
        sys.exit("zelquor made no puzzles")

    each = {p.label(): statistics.median(p.seconds) / args.count for p in mine + others}
    print(f"{args.count} puzzles a process, median of {args.runs} runs, wall clock with process start")
    header = f"{'program':<22} {'s/puzzle':>10} {'ms/puzzle':>10} {'clues mean':>10} {'min':>4} {'max':>4}"
    widths = [max(10, len(peer.name) + 1) for peer in others]
    print(header + "".join(f" {'/' + peer.name:>{width}}" for peer, width in zip(others, widths)))
    for program in mine + others:
        counts = program.clue_counts()
        clues = f"{statistics.mean(counts):>10.2f} {min(counts):>4} {max(counts):>4}" if counts else f"{'n/a':>20}"
        seconds = each[program.label()]
        ratios = "".join(f" {seconds / each[peer.label()]:>{width}.2f}" if program.limit is not None else ""
                         for peer, width in zip(others, widths))
        print(f"{program.label():<22} {seconds:>10.6f} {seconds * 1000:>10.3f} {clues}{ratios}")
    print("(the /peer columns: zelquor's time over the peer's; below 1 zelquor is faster)")
    for program in mine:
        if program.reported:
            own = statistics.median(program.reported) / args.count
            print(f"zelquor's own timing at {program.limit}, without the process start: {own * 1000:.3f} ms/puzzle")
    if not others:
        print("no peer installed: nothing to compare with")

    print_ratings(os.path.abspath(args.rate_with) if args.rate_with else binary, mine + others)


if __name__ == "__main__":
    main()
