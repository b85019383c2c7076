#!/usr/bin/env python3
"""tictactoe_test.py ZELQUOR: tic-tac-toe in the automation mode. Two
players: opens it from the main menu, plays a game to a win and sees the
winning line lit and the game-over view, then plays one to a draw. Against
the computer: loses a game, sees it counted on the screen and finds it kept
for the next start."""

import pathlib
import sys
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).parent))
from driver import Player, named  # noqa: E402

BINARY = sys.argv[1] if len(sys.argv) > 1 else None


class TicTacToeForTwo(unittest.TestCase):
    def play(self, player, cells):
        for cell in cells:
            player.send(f"tap {cell}")

    def marks(self, player):
        board = named(player.dump(), "board")
        return {int(cell["name"]): cell["children"][0] for cell in board["children"] if cell["name"].isdigit()}

    def colours(self, marks):
        """The one colour of each player's shown marks, by mark picture."""
        shown = {}
        for mark in marks.values():
            if mark["visible"]:
                shown.setdefault(mark["picture"], set()).add(str(mark["imageColor"]))
        for picture, colours in shown.items():
            self.assertEqual(len(colours), 1, f"{picture} marks in more than one colour: {colours}")
        return {picture: colours.pop() for picture, colours in shown.items()}

    def test_a_win_and_a_draw(self):
        player = Player(self, BINARY)
        player.go("tap botonTicTacToe", "TicTacToe")
        player.send("wait 1")
        self.assertEqual(len(self.marks(player)), 9)
        self.assertEqual(player.label("player turn text"), "Player one's turn")

        self.play(player, [0, 1, 3, 2, 6])
        placed = self.colours(self.marks(player))
        self.assertEqual(set(placed), {"tictactoe_x", "tictactoe_o"})
        self.assertNotEqual(placed["tictactoe_x"], placed["tictactoe_o"], "each player's marks in their own colour")
        player.send("wait 2")
        marks = self.marks(player)
        lit = {k for k, mark in marks.items() if mark["visible"] and str(mark["imageColor"]) != placed[mark["picture"]]}
        self.assertEqual(lit, {0, 3, 6}, "the winning line is lit")
        dump = player.dump()
        self.assertTrue(named(dump, "gameOverShade")["visible"], "the game-over view covers the board")
        self.assertEqual(player.label("win text"), "PLAYER 1 WINS")
        self.assertRegex(player.label("game time label"), r"^Time: \d+:\d\d$")

        player.go("tap playAgain", "TicTacToe")
        player.send("wait 1")
        self.assertEqual(player.label("player turn text"), "Player one's turn")
        self.play(player, [0, 1, 2, 4, 3, 5, 7, 6, 8])
        player.send("wait 2")
        self.assertEqual(player.label("win text"), "DRAW")
        self.assertEqual(self.colours(self.marks(player)), placed, "nothing lit")
        player.go("back", "Inicio")



class TicTacToeAgainstTheComputer(unittest.TestCase):
    LINES = [(0, 3, 6), (0, 1, 2), (1, 4, 7), (3, 4, 5), (2, 5, 8), (6, 7, 8), (0, 4, 8), (2, 4, 6)]

    def board(self, player):
        """Each cell's mark picture, or None."""
        cells = named(player.dump(), "board")["children"]
        return {int(c["name"]): c["children"][0]["picture"] if c["children"][0]["visible"] else None
                for c in cells if c["name"].isdigit()}

    def careless_cell(self, board):
        """The first empty cell that leaves the computer's open two alone."""
        empty = [i for i in range(9) if board[i] is None]
        blocking = {i for line in self.LINES for i in line if board[i] is None
                    and sum(board[j] == "tictactoe_o" for j in line) == 2}
        return next((i for i in empty if i not in blocking), empty[0])

    def open_game(self, player):
        player.go("tap botonTicTacToe", "TicTacToe")
        player.send("wait 1")

    def test_a_lost_game_is_counted_and_kept(self):
        store = [("TicTacToe Mode", "int", 1), ("TicTacToe Losses", "int", 2), ("TicTacToe Draws", "int", 4)]
        player = Player(self, BINARY, store=store)
        self.open_game(player)
        self.assertEqual(player.label("recordLabel"), "Won 0 · Lost 2 · Drawn 4")
        for _ in range(5):
            if named(player.dump(), "gameOverShade")["visible"]:
                break
            player.send(f"tap {self.careless_cell(self.board(player))}")
            player.send("wait 1")
        player.send("wait 2")
        self.assertEqual(player.label("win text"), "COMPUTER WINS")
        self.assertEqual(player.label("recordLabel"), "Won 0 · Lost 3 · Drawn 4")
        player.go("tap playAgain", "TicTacToe")
        self.assertEqual(player.label("recordLabel"), "Won 0 · Lost 3 · Drawn 4", "a new game counts nothing")
        player.close()

        again = Player(self, BINARY, data=player.data)
        self.open_game(again)
        self.assertEqual(again.label("recordLabel"), "Won 0 · Lost 3 · Drawn 4")
        again.go("tap twoPlayers", "TicTacToe")
        self.assertFalse(named(again.dump(), "recordLabel")["visible"], "two players count nothing")


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
