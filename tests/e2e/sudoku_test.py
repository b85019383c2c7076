#!/usr/bin/env python3
"""sudoku_test.py ZELQUOR: the sudoku as a player meets it in the automation
mode. Opens it from the main menu, reads the clues from the dump, solves
them, drags every missing digit onto its cell and sees the solved panel; a
board in play comes back after the program is killed."""

import os
import pathlib
import re
import signal
import subprocess
import sys
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).parent))
from driver import Player, named, stored_row, walk  # noqa: E402

BINARY = sys.argv[1] if len(sys.argv) > 1 else None


def grid_position(index):
    """Row and column of a cell from its name: nine boxes of nine, each in reading order."""
    box, place = divmod(index, 9)
    return 3 * (box // 3) + place // 3, 3 * (box % 3) + place % 3


def completions(grid, limit=2):
    """Up to `limit` completions of the 9 × 9 grid (0 for empty), each a new grid."""
    grid = [row[:] for row in grid]
    found = []

    def free(r, c):
        used = set(grid[r]) | {grid[k][c] for k in range(9)}
        br, bc = 3 * (r // 3), 3 * (c // 3)
        used |= {grid[br + i][bc + j] for i in range(3) for j in range(3)}
        return [d for d in range(1, 10) if d not in used]

    def search():
        open_cells = [(r, c) for r in range(9) for c in range(9) if grid[r][c] == 0]
        if not open_cells:
            found.append([row[:] for row in grid])
            return
        r, c = min(open_cells, key=lambda rc: len(free(*rc)))
        for digit in free(r, c):
            grid[r][c] = digit
            search()
            grid[r][c] = 0
            if len(found) >= limit:
                return

    search()
    return found


def board_cells(dump):
    """The cells by index, and the grid of digits they show (0 for none)."""
    grid = [[0] * 9 for _ in range(9)]
    cells = {}
    for element in walk(named(dump, "board")):
        if element["tag"] != "cell":
            continue
        index = int(element["name"])
        cells[index] = element
        text = element["children"][0]["text"]
        row, column = grid_position(index)
        grid[row][column] = int(text) if text else 0
    return cells, grid


def centre(element):
    x, y, w, h = element["rect"]
    return x + w / 2, y + h / 2


class SudokuByDragging(unittest.TestCase):
    def test_a_player_solves_the_puzzle_by_dragging_digits(self):
        player = Player(self, BINARY)
        player.go("tap botonSudoku", "Sudoku")
        player.send("wait 5")
        dump = player.dump()
        self.assertEqual(named(dump, "loadingText")["textColor"][3], 0, "the puzzle is shown")

        cells, grid = board_cells(dump)
        self.assertEqual(len(cells), 81)
        clues = sum(1 for row in grid for digit in row if digit)
        self.assertLessEqual(clues, 50, "the limit with nothing stored")
        given = grid
        solved = completions(given)
        self.assertEqual(len(solved), 1, "the clues have one solution")
        grid = solved[0]

        homes = {d: centre(named(dump, f"number{d}")) for d in range(1, 10)}
        for index, element in sorted(cells.items()):
            row, column = grid_position(index)
            if given[row][column]:
                continue
            digit = grid[row][column]
            (x1, y1), (x2, y2) = homes[digit], centre(element)
            player.send(f"drag {x1} {y1} {x2} {y2} 0.1")
            player.send("wait 0.35")  # the number shows its drop, then goes home

        dump = player.dump()
        for index, element in cells.items():
            row, column = grid_position(index)
            shown = named(dump, str(index))["children"][0]["text"]
            self.assertEqual(shown, str(grid[row][column]), f"cell {index}")
        player.send("wait 0.6")
        dump = player.dump()
        self.assertTrue(named(dump, "solvedPanel")["visible"])
        time_text = next(e["text"] for e in walk(named(dump, "solvedTime")) if "text" in e)
        self.assertRegex(time_text, re.compile(r"^Time: \d+:\d\d$"))

        player.go("tap solvedNew", "Sudoku")
        self.assertFalse(named(player.dump(), "solvedPanel")["visible"], "a new puzzle")
        player.go("back", "Inicio")


class SudokuDragByHand(unittest.TestCase):
    def test_a_number_laid_over_an_empty_cell_by_press_move_release_is_written_there(self):
        """The player watches the number, not the pointer: the pointer moves
        until the dump shows the number centred on the cell."""
        player = Player(self, BINARY)
        player.go("tap botonSudoku", "Sudoku")
        player.send("wait 5")
        dump = player.dump()
        cells, grid = board_cells(dump)
        index = next(i for i, e in sorted(cells.items()) if not e["children"][0]["text"])
        target = centre(cells[index])
        x, y = centre(named(dump, "number5"))
        player.send(f"press {x} {y}")
        for _ in range(3):
            player.send(f"move {x} {y + 40}")
            shown = centre(named(player.dump(), "number5"))
            x, y = x + target[0] - shown[0], y + 40 + target[1] - shown[1]
            player.send(f"move {x} {y}")
        dump = player.dump()
        self.assertLess(abs(centre(named(dump, "number5"))[0] - target[0]) +
                        abs(centre(named(dump, "number5"))[1] - target[1]), 1, "drawn on the cell")
        lit = [i for i in cells if named(dump, str(i)).get("outline")]
        self.assertEqual(lit, [index], "the cell under the number is the one outlined")
        player.send(f"release {x} {y}")
        self.assertEqual(named(player.dump(), str(index))["children"][0]["text"], "5")


def text_of(dump, name):
    return next(e["text"] for e in walk(named(dump, name)) if "text" in e)


class SudokuByTapping(unittest.TestCase):
    def test_a_player_solves_by_taps_in_either_order_with_notes_and_a_hint(self):
        player = Player(self, BINARY, "--device-language", "de")
        player.go("tap botonSudoku", "Sudoku")
        player.send("wait 5")
        dump = player.dump()
        cells, given = board_cells(dump)
        grid = completions(given)[0]
        self.assertRegex(text_of(dump, "ratingText"),
                         r"^(Leicht|Mittel|Schwer|Experte|Extrem) · \d+ Ziffern", "the rating beside the clues")
        empty = [i for i in sorted(cells) if not given[grid_position(i)[0]][grid_position(i)[1]]]

        def solution(index):
            row, column = grid_position(index)
            return grid[row][column]

        # Auto notes mark every empty cell; notes mode toggles one mark off again.
        player.send("tap botonAutoNotes")
        dump = player.dump()
        self.assertTrue(all(named(dump, str(i))["children"][2]["text"] for i in empty), "every empty cell marked")
        first = empty[0]
        player.send("tap botonNotes")
        self.assertIn("✓", text_of(player.dump(), "botonNotes"))
        player.send(f"tap {first}")
        player.send(f"tap number{solution(first)}")
        self.assertNotIn(str(solution(first)), named(player.dump(), str(first))["children"][2]["text"])
        player.send(f"tap {first}")  # let it go
        player.send("tap botonNotes")

        # A hint fills one cell with its digit and says how.
        player.send("tap botonHint")
        dump = player.dump()
        self.assertTrue(text_of(dump, "hintText"), "a line says how")
        hinted = [i for i in empty if named(dump, str(i))["children"][0]["text"]]
        self.assertEqual(len(hinted), 1)
        self.assertEqual(named(dump, str(hinted[0]))["children"][0]["text"], str(solution(hinted[0])))

        # Digits 1 to 4: the number first, then its cells; the rest cell by cell.
        player.send(f"tap {hinted[0]}")  # the hint's cell is chosen: let it go
        left = [i for i in empty if i not in hinted]
        for digit in range(1, 5):
            player.send(f"tap number{digit}")
            for index in (i for i in left if solution(i) == digit):
                player.send(f"tap {index}")
            player.send(f"tap number{digit}")
        used = next(e for e in walk(named(player.dump(), "number1")) if e["name"] == "usedUp")
        self.assertTrue(used["visible"], "all nine 1s stand: its tile says so")
        for index in (i for i in left if solution(i) > 4):
            player.send(f"tap {index}")
            player.send(f"tap number{solution(index)}")
        player.send("wait 0.6")
        dump = player.dump()
        self.assertTrue(named(dump, "solvedPanel")["visible"])
        self.assertRegex(text_of(dump, "timerLabel"), r"^\d+:\d\d$")


def shown_board(dump):
    """Each cell's digit as shown ("" for none) and whether it is a clue, by index."""
    cells, _ = board_cells(dump)
    return {index: (element["children"][0]["text"], element.get("picture", "") != "sudoku_cell")
            for index, element in cells.items()}


class SudokuBoardOutlivesAKilledProgram(unittest.TestCase):
    def open_sudoku(self, player):
        player.go("tap botonSudoku", "Sudoku")
        player.send("wait 5")
        return player.dump()

    def test_the_board_in_play_comes_back_after_a_kill_and_ends_with_the_back_button(self):
        first = Player(self, BINARY)
        dump = self.open_sudoku(first)
        cells, _ = board_cells(dump)
        empty = [index for index, element in sorted(cells.items()) if not element["children"][0]["text"]]
        for index, digit in zip(empty[:4], (3, 8, 5, 1)):
            (x1, y1), (x2, y2) = centre(named(dump, f"number{digit}")), centre(cells[index])
            first.send(f"drag {x1} {y1} {x2} {y2} 0.1")
            first.send("wait 0.35")
        first.send("tap undoButton")
        left = shown_board(first.dump())
        self.assertEqual([left[i][0] for i in empty[:4]], ["3", "8", "5", ""], "three entries stand, one taken back")
        kind, text = stored_row(first.data, "Sudoku Board")
        self.assertEqual(kind, "string")
        self.assertTrue(text.startswith("sudoku 2 "), text)

        # Killed outright: nothing gets a chance to clear or write anything.
        os.kill(first.process.pid, signal.SIGKILL)
        first.process.wait(timeout=30)

        # Another seed: a puzzle made now could not be the one before by chance.
        second = Player(self, BINARY, "--seed", "6", data=first.data)
        self.assertEqual(shown_board(self.open_sudoku(second)), left, "the same clues and entries")
        second.send("tap redoButton")
        self.assertEqual(named(second.dump(), str(empty[3]))["children"][0]["text"], "1", "the history came along")
        self.assertNotIn("saved board cannot be read", second.log())

        second.go("tap botonBack", "Inicio")
        self.assertEqual(stored_row(second.data, "Sudoku Board"), ("string", ""))
        fresh = shown_board(self.open_sudoku(second))
        self.assertNotEqual({i for i, (_, clue) in fresh.items() if clue}, {i for i, (_, clue) in left.items() if clue},
                            "another puzzle")
        self.assertTrue(all(clue or not digit for digit, clue in fresh.values()), "nothing written in it yet")


class GenerateFromTheCommandLine(unittest.TestCase):
    def generate(self, *arguments):
        return subprocess.run([BINARY, "--sudoku-generate", *arguments], capture_output=True, text=True, timeout=60)

    def test_prints_unique_puzzles_within_the_limit_the_same_for_the_same_seed(self):
        made = self.generate("6", "--max-clues", "30", "--strategy", "efficient", "--seed", "11")
        self.assertEqual(made.returncode, 0, made.stderr)
        self.assertRegex(made.stderr, r"made 6 puzzles in [0-9.e-]+ s")
        lines = made.stdout.splitlines()
        self.assertEqual(len(lines), 6)
        for line in lines:
            self.assertRegex(line, r"^[1-9.]{81}$")
            self.assertLessEqual(sum(ch != "." for ch in line), 30)
            grid = [[0 if ch == "." else int(ch) for ch in line[9 * r:9 * r + 9]] for r in range(9)]
            self.assertEqual(len(completions(grid)), 1, line)
        again = self.generate("6", "--max-clues", "30", "--strategy", "efficient", "--seed", "11")
        self.assertEqual(again.stdout, made.stdout)

    def test_a_limit_out_of_reach_gives_the_fewest_clues_found_and_says_so(self):
        made = self.generate("2", "--max-clues", "17", "--seed", "3")
        self.assertEqual(made.returncode, 0, made.stderr)
        self.assertRegex(made.stderr, r"made 2 puzzles in [0-9.e-]+ s .*; 2 above the limit of 17, the search bound spent")
        for line in made.stdout.splitlines():
            self.assertRegex(line, r"^[1-9.]{81}$")
            self.assertLessEqual(sum(ch != "." for ch in line), 23, "a search near the limit, not one pass")
            grid = [[0 if ch == "." else int(ch) for ch in line[9 * r:9 * r + 9]] for r in range(9)]
            self.assertEqual(len(completions(grid)), 1, line)

    def test_a_bad_request_says_why_and_makes_nothing(self):
        for arguments in (["0"], ["3", "--max-clues", "90"], ["3", "--strategy", "fast"], ["3", "--seed"], []):
            made = self.generate(*arguments)
            self.assertEqual(made.returncode, 2, arguments)
            self.assertEqual(made.stdout, "")
            self.assertIn("usage: zelquor --sudoku-generate", made.stderr)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
