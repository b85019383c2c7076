#!/usr/bin/env python3
"""wordsearch_test.py ZELQUOR: the word search as a player meets it in the
automation mode. Picks a category from the main menu, reads the letters and
the words from the dump, finds every word by dragging from its first letter
to its last, sees the end panel, plays on to the next level and finds the
category's progress on the list afterwards. A board in play outlives the
game killed mid-level: the next start continues it, clock and all."""

import math
import os
import pathlib
import signal
import sys
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).parent))
from driver import Player, named, walk  # noqa: E402

BINARY = sys.argv[1] if len(sys.argv) > 1 else None
STEPS = [(-1, 0), (-1, 1), (0, 1), (1, 1), (1, 0), (1, -1), (0, -1), (-1, -1)]


def text_of(element):
    return next(e["text"] for e in walk(element) if "text" in e)


def centre(element):
    x, y, w, h = element["rect"]
    return x + w / 2, y + h / 2


def placements(grid, word):
    """Every (first cell, last cell) where the word reads along a straight line."""
    size = len(grid)
    found = []
    for row in range(size):
        for column in range(size):
            for dr, dc in STEPS:
                end_row, end_column = row + dr * (len(word) - 1), column + dc * (len(word) - 1)
                if not (0 <= end_row < size and 0 <= end_column < size):
                    continue
                if all(grid[row + dr * i][column + dc * i] == letter for i, letter in enumerate(word)):
                    found.append((row * size + column, end_row * size + end_column))
    return found


class Board:
    """Reads the board from dumps and finds words on it."""

    def board(self, player):
        dump = player.dump()
        cells = {int(e["name"]): e for e in named(dump, "board")["children"] if e["name"].isdigit()}
        size = math.isqrt(len(cells))
        self.assertEqual(size * size, len(cells))
        letters = [text_of(cells[k]) for k in range(len(cells))]
        grid = [letters[r * size:(r + 1) * size] for r in range(size)]
        chips = named(dump, "wordLabelList")["children"]
        return cells, grid, chips

    def marked(self, player, index):
        chip = named(player.dump(), "wordLabelList")["children"][index]
        return chip["children"][1]["children"][0]["visible"]

    def find_word(self, player, cells, grid, index, word):
        where = placements(grid, word)
        self.assertTrue(where, f"{word} is not on the board")
        # A word may also read somewhere by chance; only its own place marks it.
        for first, last in where:
            self.drag(player, cells, first, last)
            if self.marked(player, index):
                break
            player.send("tap undo")
        self.assertTrue(self.marked(player, index), word)

    def drag(self, player, cells, first, last):
        (x1, y1), (x2, y2) = centre(cells[first]), centre(cells[last])
        player.send(f"drag {x1} {y1} {x2} {y2} 0.3")

    def find_every_word(self, player):
        cells, grid, chips = self.board(player)
        words = [text_of(chip) for chip in chips]
        self.assertTrue(words)
        for index, word in enumerate(words):
            self.find_word(player, cells, grid, index, word)
        return words


class WordSearchByDragging(Board, unittest.TestCase):
    def test_a_player_finds_every_word_and_plays_on(self):
        player = Player(self, BINARY)
        player.go("tap botonWordSearch", "Word Search")
        player.send("wait 1.5")
        buttons = named(player.dump(), "categoryList")["children"]
        self.assertGreaterEqual(len(buttons), 6)
        self.assertEqual(text_of(buttons[0]), "Animals (lvl 1)")
        player.tap_centre(buttons[0])
        player.send("wait 1.5")
        self.assertEqual(player.label("levelLabel"), "Animals - Level 1")
        self.assertFalse(named(player.dump(), "startLevelUI")["visible"], "the list has faded away")

        words = self.find_every_word(player)
        self.assertEqual(len(words), 4)
        player.send("wait 0.6")
        dump = player.dump()
        self.assertTrue(named(dump, "endShade")["visible"], "the end panel covers the board")
        self.assertEqual(text_of(named(dump, "endTitle")), "Well done!")
        self.assertEqual(player.stored("0Word Search Level"), 1)

        player.go("tap endNext", "Word Search")
        player.send("wait 1.5")
        self.assertEqual(player.label("levelLabel"), "Animals - Level 2")
        _, grid, chips = self.board(player)
        self.assertEqual((len(grid), len(chips)), (7, 5))

        player.go("back", "Inicio")
        player.go("tap botonWordSearch", "Word Search")
        player.send("wait 1.5")
        buttons = named(player.dump(), "categoryList")["children"]
        self.assertEqual(text_of(buttons[0]), "Animals (lvl 2)")
        self.assertEqual(text_of(buttons[1]), "Fruit (lvl 1)")


def saved_seconds(player):
    """The play time of the board the store holds, from its text form."""
    board = player.stored("Word Search Board")
    fields = dict(part.split("=", 1) for part in board.split(" ")[2:])
    return float(fields["seconds"])


def game_time_once_in_view(test, player):
    """Runs frames until the panel over a new board has gone, when the clock starts; the game time then."""
    for _ in range(120):
        dump = player.dump()
        if not named(dump, "startLevelUI")["visible"]:
            return dump["gameTime"]
        player.send("wait 0.0167")
    test.fail("the panel over the board never went")


class WordSearchBoardOutlivesAKilledGame(Board, unittest.TestCase):
    FRAME = 1 / 60

    def test_a_board_left_in_play_continues_after_a_kill(self):
        player = Player(self, BINARY)
        player.go("tap botonWordSearch", "Word Search")
        player.send("wait 1.5")
        player.tap_centre(named(player.dump(), "categoryList")["children"][2])
        started = game_time_once_in_view(self, player)
        player.send("wait 2")
        cells, grid, chips = self.board(player)
        words = [text_of(chip) for chip in chips]
        self.find_word(player, cells, grid, 0, words[0])
        dump = player.dump()
        clock = text_of(named(dump, "clockLabel"))
        seconds = saved_seconds(player)
        # Saved at the line's last frame: the clock as it stood then.
        self.assertAlmostEqual(seconds, dump["gameTime"] - started, delta=2 * self.FRAME)
        self.assertGreater(seconds, 2)

        os.kill(player.process.pid, signal.SIGKILL)
        player.process.wait(timeout=60)

        again = Player(self, BINARY, data=player.data)
        again.go("tap botonWordSearch", "Word Search")
        self.assertEqual(again.label("levelLabel"), "Colours - Level 1", "the board, not the list")
        self.assertEqual(text_of(named(again.dump(), "clockLabel")), clock, "the clock where it stood")
        self.assertEqual(saved_seconds(again), seconds, "continuing the board writes nothing")
        in_view = game_time_once_in_view(self, again)
        again.send("wait 1")
        cells_again, grid_again, chips_again = self.board(again)
        self.assertEqual(grid_again, grid)
        self.assertEqual([text_of(chip) for chip in chips_again], words)
        self.assertTrue(self.marked(again, 0), f"{words[0]} is still found")
        self.assertFalse(any(self.marked(again, i) for i in range(1, len(words))))
        bars = [e for e in named(again.dump(), "lines")["children"] if e["name"] != "wordEffectLabel"]
        self.assertEqual(len(bars), 1, "its line is on the board again")

        # The clock goes on from where it stood once the board is in view again.
        self.drag(again, cells_again, 0, len(cells_again) - 1)
        now = again.dump()["gameTime"]
        self.assertAlmostEqual(saved_seconds(again), seconds + now - in_view, delta=2 * self.FRAME)

        again.go("tap botonBack", "Inicio")
        self.assertEqual(again.stored("Word Search Board"), "")
        again.go("tap botonWordSearch", "Word Search")
        again.send("wait 1.5")
        dump = again.dump()
        self.assertTrue(named(dump, "startLevelUI")["visible"])
        self.assertEqual(len(named(dump, "categoryList")["children"]), 8, "the list again")
        again.tap_centre(named(dump, "categoryList")["children"][2])
        again.send("wait 1.5")
        self.assertEqual(text_of(named(again.dump(), "clockLabel")), "0:01", "a fresh board and clock")
        self.assertFalse(self.marked(again, 0))


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
