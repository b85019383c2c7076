#!/usr/bin/env python3
"""Whole memory games played by a driver that reads the program's dumps:
the faces of the cards are in them, so it taps pairs like a player with a
perfect memory. The records must land in the store and the local leaderboard."""
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(__file__))
from driver import Player as Driver, named, walk  # noqa: E402

BINARY = os.path.abspath(sys.argv.pop(1) if len(sys.argv) > 1 else "build/zelquor")


def Player(test, *options):
    return Driver(test, BINARY, *options)


class MemoryGames(unittest.TestCase):
    def test_a_whole_easy_game(self):
        player = Player(self, "--ads", "never")
        player.send("tap botonEasy")
        player.send("wait 2")
        self.assertEqual(player.dump()["screen"], "Memory game")
        self.assertEqual(player.clear_board(), 12)
        end = player.dump()
        self.assertTrue(named(end, "endPanel")["visible"])
        best = player.stored("time1")
        self.assertGreater(best, 5)
        self.assertEqual(named(end, "txtTime")["text"], player.stored("txttime1"))
        self.assertEqual(player.leaderboard("Easy"), [int(best * 1000)])
        self.assertTrue(named(end, "tituloRecord")["visible"])
        # The local profile's leaderboards view lists the time as the clock showed it.
        player.send("back")
        player.send("wait 0.5")
        player.send("tap botonMarcadores")
        row = named(player.dump(), "Row0")
        shown = next(e for e in walk(row) if e["name"] == "value")["text"]
        self.assertEqual(shown, player.stored("txttime1"))

    def test_three_ladder_levels_with_an_interstitial_after_the_second(self):
        player = Player(self, "--ads", "always")
        player.send("tap botonExtra")
        player.send("wait 0.5")
        scores = []
        for level in (1, 2, 3):
            dump = player.dump()
            self.assertEqual(dump["screen"], "Memory game levels")
            self.assertEqual(named(dump, "levelLabel")["text"], f"LEVEL {level}")
            self.assertEqual(dump["timeScale"], 0, "the start panel waits")
            player.send("tap botonStart")
            player.send("wait 2")
            player.clear_board()
            if level == 2:
                self.assertIsNotNone(named(player.dump(), "AdInterstitial"), "after an even level")
                player.send("wait 2.1")
                player.send("tap AdClose")
                player.send("wait 1")
            end = player.dump()
            self.assertIsNone(named(end, "AdInterstitial"))
            self.assertTrue(named(end, "endPanel")["visible"])
            scores.append(int(named(end, "scoreLabel")["text"].split(": ")[1]))
            player.send("tap newGameButton")
            player.send("wait 0.5")
        self.assertEqual(player.stored("Memory Puzzle Level"), 3)
        self.assertEqual(player.stored("Memory Puzzle Score"), scores[-1])
        self.assertEqual(player.stored("scorearcade"), scores[-1])
        self.assertEqual(player.stored("levelarcade"), 3)
        self.assertEqual(player.leaderboard("Extra"), scores)
        self.assertTrue(scores[0] < scores[1] < scores[2], scores)

    def test_leaving_a_ladder_level_and_continuing_it(self):
        player = Player(self, "--ads", "never")
        player.send("tap botonExtra")
        player.send("wait 0.5")
        player.send("tap botonStart")
        player.send("wait 2")
        player.clear_board()
        player.send("back")
        player.send("wait 0.5")
        self.assertEqual(player.dump()["screen"], "Inicio")
        self.assertEqual(player.stored("Memory Puzzle Level"), 1, "the ladder goes on from the next level")


if __name__ == "__main__":
    unittest.main()
