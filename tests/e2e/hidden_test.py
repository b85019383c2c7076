#!/usr/bin/env python3
"""The window hidden mid-game, as a minimised window or a page in another tab
reports it: the memory clock and the ladder's countdown stand still however
long it stays hidden, and go on from there once it is shown again."""
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(__file__))
from driver import Player as Driver, named  # noqa: E402

BINARY = os.path.abspath(sys.argv.pop(1) if len(sys.argv) > 1 else "build/zelquor")


def seconds(clock):
    """A clock's text, mm:ss or mm:ss.mmm, in seconds."""
    minutes, rest = clock.split(":")
    return int(minutes) * 60 + float(rest)


class HiddenWindow(unittest.TestCase):
    def running_clock(self, *opening):
        """A game opened by these commands, with a card turned so that its clock runs."""
        player = Driver(self, BINARY, "--ads", "never")
        for command in opening:
            player.send(command)
        board = named(player.dump(), "board")
        player.tap_centre(next(cell for cell in board["children"] if cell["tag"] == "cell" and cell["visible"]))
        player.send("wait 1.5")
        return player

    def clock(self, player):
        dump = player.dump()
        return named(dump, "timerLabel")["text"], dump

    def test_easy_clock_stands_still_while_hidden(self):
        player = self.running_clock("tap botonEasy", "wait 2")
        before, shown = self.clock(player)
        self.assertGreater(seconds(before), 0, "the clock runs")
        player.send("hide")
        player.send("wait 120")
        hidden, dump = self.clock(player)
        self.assertTrue(dump["hidden"])
        self.assertEqual(hidden, before)
        self.assertEqual(dump["gameTime"], shown["gameTime"])
        player.send("show")
        player.send("wait 0.02")
        self.assertEqual(self.clock(player)[0], before, "the first frame shown leapt")
        player.send("wait 1")
        after, dump = self.clock(player)
        self.assertFalse(dump["hidden"])
        self.assertAlmostEqual(seconds(after) - seconds(before), 1, delta=0.05)

    def test_ladder_countdown_outlasts_a_hide_longer_than_the_level(self):
        player = self.running_clock("tap botonExtra", "wait 0.5", "tap botonStart", "wait 2")
        before, _ = self.clock(player)
        player.send("hide")
        player.send("wait 120")
        player.send("show")
        player.send("wait 0.5")
        after, dump = self.clock(player)
        self.assertFalse(named(dump, "endPanel")["visible"], "the level was lost while hidden")
        self.assertLessEqual(seconds(before) - seconds(after), 1)
        player.send("wait 2")
        self.assertLess(seconds(self.clock(player)[0]), seconds(before), "the countdown goes on")


if __name__ == "__main__":
    unittest.main()
