#!/usr/bin/env python3
"""sudoku_rate_test.py ZELQUOR: `zelquor --sudoku-rate` through the real
program. One line comes out for each puzzle that goes in, a bad one marked
invalid with an error naming its line, and every puzzle the generator makes
is rated with one solution."""

import re
import subprocess
import sys
import unittest

BINARY = sys.argv[1] if len(sys.argv) > 1 else None

DIFFICULTIES = {"easy", "medium", "hard", "expert", "extreme"}
TECHNIQUE = re.compile(r"^[a-z]+(-[a-z]+)*$")

# The encyclopaedia's example sudoku, and AI Escargot, which takes a trial.
EXAMPLE = "53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79"
ESCARGOT = "100007090030020008009600500005300900010080002600004000300000010040000007007000300"


class RateFromTheCommandLine(unittest.TestCase):
    def rate(self, text):
        return subprocess.run([BINARY, "--sudoku-rate"], input=text, capture_output=True, text=True, timeout=60)

    def test_rates_each_puzzle_in_step_with_its_line_and_marks_the_bad_ones(self):
        clash = "55" + EXAMPLE[2:]
        lines = ["# a comment", EXAMPLE, "", "  " + ESCARGOT + "\t", EXAMPLE[:80], clash, "." * 81]
        rated = self.rate("\n".join(lines) + "\n")
        self.assertEqual(rated.returncode, 1, rated.stderr)
        out = rated.stdout.splitlines()
        self.assertEqual(out[0], "easy\t1\tnaked-single")
        self.assertRegex(out[1], r"^extreme\t1\tnaked-single,hidden-single,.*guess$")
        self.assertEqual(out[2:4], ["invalid\t0\t", "invalid\t0\t"])
        self.assertRegex(out[4], r"^extreme\t2\t")
        self.assertEqual(len(out), 5)
        self.assertIn("line 5 is no puzzle: it has 80 characters, not 81", rated.stderr)
        self.assertIn("line 6 is no puzzle: it has the 5 at row 1, column 1 clashing with the 5", rated.stderr)
        self.assertRegex(rated.stderr, r"rated 3 puzzles in [0-9.e-]+ s")

    def test_a_clean_input_exits_0(self):
        rated = self.rate(EXAMPLE + "\n")
        self.assertEqual(rated.returncode, 0, rated.stderr)
        self.assertEqual(rated.stdout, "easy\t1\tnaked-single\n")

    def test_an_empty_input_rates_nothing_and_arguments_are_refused(self):
        rated = self.rate("")
        self.assertEqual(rated.returncode, 0)
        refused = subprocess.run([BINARY, "--sudoku-rate", "5"], input="", capture_output=True, text=True, timeout=60)
        self.assertEqual(refused.returncode, 2)
        self.assertIn("usage: zelquor --sudoku-rate", refused.stderr)

    def test_every_generated_puzzle_has_one_solution(self):
        made = subprocess.Popen([BINARY, "--sudoku-generate", "20", "--max-clues", "30", "--seed", "1"],
                                stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        rated = subprocess.run([BINARY, "--sudoku-rate"], stdin=made.stdout, capture_output=True, text=True,
                               timeout=120)
        made.stdout.close()
        self.assertEqual(made.wait(timeout=60), 0)
        self.assertEqual(rated.returncode, 0, rated.stderr)
        lines = rated.stdout.splitlines()
        self.assertEqual(len(lines), 20)
        for line in lines:
            difficulty, solutions, techniques = line.split("\t")
            self.assertIn(difficulty, DIFFICULTIES, line)
            self.assertEqual(solutions, "1", line)
            for technique in techniques.split(","):
                self.assertRegex(technique, TECHNIQUE, line)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
