#!/usr/bin/env python3
"""Compares the speed of zelquor's sudoku generator with two other command-line
generators, Debian's qqwing and sgt-solo (from sgt-puzzles), run on the same
machine in the same run.

Each program makes COUNT puzzles (200 unless told) in one process:

    qqwing --generate COUNT --one-line
    sgt-solo --generate COUNT
    zelquor --sudoku-generate COUNT --max-clues 30 --seed SEED

The programs take turns, RUNS rounds (5 unless told), so that a busy spell of
the machine falls on all of them alike. A program's figure is the median over
the rounds of its wall-clock time, process start included, divided by COUNT:
seconds per puzzle. The ratio zelquor/peer below 1 means zelquor is faster.
zelquor's own figure (from its standard error, without the process start) is
shown too. The mean clue count is printed for each program whose output can be
read: fewer clues is a harder-looking puzzle, and it takes more work to reach,
so compare times between programs that make similar puzzles. Each peer runs
with its default settings (sgt-solo: its default 9x9 difficulty and symmetry;
qqwing: any difficulty), which need not match zelquor's.

A peer that is not installed is skipped with a message; install them with
`apt-get install qqwing sgt-puzzles`.

Usage: bench/sudoku_compare.py [build/zelquor] [--count N] [--runs R] [--max-clues L] [--seed S]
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


def qqwing_clues(line):
    """The clues of one --one-line puzzle: 81 characters, '.' for an empty cell."""
    line = line.strip()
    return sum(ch.isdigit() for ch in line) if len(line) == 81 else None


def sgt_clues(line):
    """The clues of one 9x9 sgt-solo game ID ('3x3:' and then digits for clues,
    a letter for a run of empty cells, 'a' one, 'b' two and so on, and '_'
    between two clues); None when the line does not cover 81 cells."""
    match = re.fullmatch(r"3x3:([0-9a-z_]+)", line.strip())
    if not match:
        return None
    clues = empty = 0
    for ch in match.group(1):
        if ch.isdigit():
            clues += 1
        elif ch != "_":
            empty += ord(ch) - ord("a") + 1
    return clues if clues + empty == 81 else None


def zelquor_clues(line):
    line = line.strip()
    return sum(ch in "123456789" for ch in line) if len(line) == 81 else None


class Program:
    def __init__(self, name, command, clues_of):
        self.name = name
        self.command = command
        self.clues_of = clues_of
        self.seconds = []
        self.reported = []
        self.clues = None

    def run_once(self):
        started = time.perf_counter()
        done = subprocess.run(self.command, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
        elapsed = time.perf_counter() - started
        if done.returncode != 0:
            sys.exit(f"{self.name} failed ({done.returncode}): {' '.join(self.command)}\n{done.stderr}")
        self.seconds.append(elapsed)
        reported = re.search(r"puzzles in ([0-9.e+-]+) s", done.stderr)
        if reported:
            self.reported.append(float(reported.group(1)))
        if self.clues is None:
            counts = [self.clues_of(line) for line in done.stdout.splitlines() if line.strip()]
            if counts and None not in counts:
                self.clues = statistics.mean(counts)


def peers(count):
    found = []
    qqwing = shutil.which("qqwing", path=SEARCH_PATH)
    if qqwing:
        found.append(Program("qqwing", [qqwing, "--generate", str(count), "--one-line"], qqwing_clues))
    else:
        print("qqwing not found: skipped (apt-get install qqwing)")
    solo = shutil.which("sgt-solo", path=SEARCH_PATH)
    if solo:
        found.append(Program("sgt-solo", [solo, "--generate", str(count)], sgt_clues))
    else:
        print("sgt-solo not found: skipped (apt-get install sgt-puzzles)")
    return found


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("zelquor", nargs="?", default="build/zelquor", help="the zelquor binary (build/zelquor)")
    parser.add_argument("--count", type=int, default=200, help="puzzles per process (200)")
    parser.add_argument("--runs", type=int, default=5, help="rounds; the median is taken (5)")
    parser.add_argument("--max-clues", type=int, default=30, help="zelquor's clue limit (30)")
    parser.add_argument("--seed", type=int, default=1, help="zelquor's seed, for the same puzzles every run (1)")
    args = parser.parse_args()

    binary = os.path.abspath(args.zelquor)
    if not os.access(binary, os.X_OK):
        sys.exit(f"no zelquor binary at {binary}")
    zelquor = Program(
        "zelquor",
        [binary, "--sudoku-generate", str(args.count), "--max-clues", str(args.max_clues), "--seed", str(args.seed)],
        zelquor_clues,
    )
    others = peers(args.count)
    programs = [zelquor] + others

    for _ in range(args.runs):
        for program in programs:
            program.run_once()

    print(f"{args.count} puzzles a process, median of {args.runs} runs, wall clock with process start")
    print(f"{'program':<10} {'s/puzzle':>11} {'ms/puzzle':>10} {'mean clues':>11} {'zelquor/peer':>13}")
    mine = statistics.median(zelquor.seconds) / args.count
    for program in programs:
        each = statistics.median(program.seconds) / args.count
        clues = f"{program.clues:.2f}" if program.clues is not None else "n/a"
        ratio = "" if program is zelquor else f"{mine / each:.2f}"
        print(f"{program.name:<10} {each:>11.6f} {each * 1000:>10.3f} {clues:>11} {ratio:>13}")
    if zelquor.reported:
        own = statistics.median(zelquor.reported) / args.count
        print(f"zelquor's own timing, without the process start: {own * 1000:.3f} ms/puzzle "
              f"(--max-clues {args.max_clues}, --seed {args.seed})")
    if not others:
        print("no peer installed: nothing to compare with")


if __name__ == "__main__":
    main()
