#!/usr/bin/env python3
"""wordsearch_test.py ZELQUOR: the word search as a player meets it in the
automation mode. Picks a category from the main menu, reads the letters and
the words from the dump, finds every word by dragging from its first letter
to its last, sees the end panel, plays on to the next level and finds the
category's progress on the list afterwards."""

import math
import pathlib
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


class WordSearchByDragging(unittest.TestCase):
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

    def find_every_word(self, player):
        cells, grid, chips = self.board(player)
        words = [text_of(chip) for chip in chips]
        self.assertTrue(words)
        for index, word in enumerate(words):
            where = placements(grid, word)
            self.assertTrue(where, f"{word} is not on the board")
            # A word may also read somewhere by chance; only its own place marks it.
            for first, last in where:
                (x1, y1), (x2, y2) = centre(cells[first]), centre(cells[last])
                player.send(f"drag {x1} {y1} {x2} {y2} 0.3")
                if self.marked(player, index):
                    break
                player.send("tap undo")
            self.assertTrue(self.marked(player, index), word)
        return words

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


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
