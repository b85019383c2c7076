#!/usr/bin/env python3
"""long_session_test.py ZELQUOR: a long session in the automation mode holds
no more than a short one. Two hundred ladder levels are won, then every
puzzle is opened and left again thirty times; what the engine's lists hold
(the dump's "held") is read at the same moment of each round, and the late
rounds hold no more than the early ones. The store's reports come in on
their own thread, so the results waiting for a frame are bounded instead."""

import pathlib
import sys
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).parent))
from driver import Player, named  # noqa: E402

BINARY = sys.argv[1] if len(sys.argv) > 1 else None
LADDER_LEVELS = 200
WARM_LEVELS = 20  # the board stops growing well before this level
PUZZLE_ROUNDS = 30
PUZZLES = (("botonSliding", "Sliding Puzzle"), ("botonSudoku", "Sudoku"), ("botonWordSearch", "Word Search"),
           ("botonTicTacToe", "TicTacToe"))
MOST_PENDING_RESULTS = 16
STEADY = ("elements", "elementSlots", "behaviourSlots", "sequences", "logLines")


class LongSessionTest(unittest.TestCase):
    def assertHoldsNoMore(self, late, early, when):
        for what in STEADY:
            self.assertLessEqual(late[what], early[what], f"{what} grew by {when}: {early} then {late}")
        self.assertLessEqual(late["pendingResults"], MOST_PENDING_RESULTS, when)

    def win_ladder_level(self, player):
        player.send("tap botonStart")
        player.send("wait 2")
        for pair in player.cards().values():
            for card in pair:
                player.tap_centre(card)
            player.send("wait 0.6")
        player.send("wait 1.5")
        end = player.dump()
        self.assertTrue(named(end, "endPanel")["visible"], named(end, "levelLabel")["text"])
        return end["held"]

    def test_two_hundred_ladder_levels_hold_no_more_than_twenty(self):
        player = Player(self, BINARY, "--ads", "never")
        player.go("tap botonExtra", "Memory game levels")
        warm = {}
        for level in range(1, LADDER_LEVELS + 1):
            held = self.win_ladder_level(player)
            if level == WARM_LEVELS:
                warm = held
            if level > WARM_LEVELS:
                self.assertHoldsNoMore(held, warm, f"level {level}")
            player.send("tap newGameButton")
            player.send("wait 0.5")
        self.assertEqual(player.stored("Memory Puzzle Level"), LADDER_LEVELS)

    def test_every_puzzle_opened_thirty_times_holds_no_more_than_once(self):
        player = Player(self, BINARY, "--ads", "never")
        player.send("wait 1")
        first = None
        for round_number in range(1, PUZZLE_ROUNDS + 1):
            for button, screen in PUZZLES:
                player.go(f"tap {button}", screen)
                player.send("wait 2")
                player.go("tap botonBack", "Inicio")
            player.send("wait 1")
            held = player.dump()["held"]
            if first is None:
                first = held
            self.assertHoldsNoMore(held, first, f"round {round_number}")


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
