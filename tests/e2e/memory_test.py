#!/usr/bin/env python3
"""Whole memory games played by a driver that reads the program's dumps:
the faces of the cards are in them, so it taps pairs like a player with a
perfect memory. The records must land in the store and the local leaderboard."""
import json
import os
import sqlite3
import subprocess
import sys
import tempfile
import unittest

BINARY = os.path.abspath(sys.argv.pop(1) if len(sys.argv) > 1 else "build/zelquor")


def walk(element):
    yield element
    for child in element["children"]:
        yield from walk(child)


def named(dump, name):
    for root in [dump["root"], *(dump["persistent"]), *([dump["overlay"]] if dump["overlay"] else [])]:
        for element in walk(root):
            if element["name"] == name:
                return element
    return None


class Player:
    """The program in automation mode, driven one command at a time."""

    def __init__(self, test, *options):
        self.dir = tempfile.TemporaryDirectory()
        test.addCleanup(self.dir.cleanup)
        self.data = os.path.join(self.dir.name, "data")
        self.process = subprocess.Popen(
            [BINARY, "--headless", "--data-dir", self.data, "--seed", "5", *options, "--script", "-"],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True, cwd=self.dir.name)
        test.addCleanup(self.close)
        self.dumps = 0

    def send(self, command):
        self.process.stdin.write(command + "\n")
        self.process.stdin.flush()
        answer = self.process.stdout.readline().strip()
        if answer != "done":
            raise AssertionError(f"{command!r} was answered {answer!r}")

    def dump(self):
        self.dumps += 1
        name = f"dump{self.dumps}.json"
        self.send(f"dump {name}")
        with open(os.path.join(self.dir.name, name)) as f:
            return json.load(f)

    def tap_centre(self, element):
        x, y, w, h = element["rect"]
        self.send(f"tap {x + w / 2} {y + h / 2}")

    def cards(self):
        """The cards on the board, by face picture."""
        board = named(self.dump(), "board")
        faces = {}
        for cell in board["children"]:
            if cell["tag"] != "cell" or not cell["visible"] or not cell["children"]:
                continue
            face = cell["children"][0]["children"][1]["picture"]
            faces.setdefault(face, []).append(cell)
        return faces

    def clear_board(self):
        """Taps every pair, one pair at a time, until the board is empty."""
        faces = self.cards()
        for face, pair in faces.items():
            if len(pair) != 2:
                raise AssertionError(f"{face} lies on {len(pair)} cards")
            for card in pair:
                self.tap_centre(card)
            self.send("wait 1.3")
        self.send("wait 1")
        return sum(len(pair) for pair in faces.values())

    def stored(self, key):
        with sqlite3.connect(os.path.join(self.data, "store.db")) as db:
            row = db.execute("SELECT value FROM prefs WHERE key = ?", (key,)).fetchone()
        return row[0] if row else None

    def leaderboard(self, board):
        with sqlite3.connect(os.path.join(self.data, "scores.db")) as db:
            return [row[0] for row in db.execute("SELECT value FROM scores WHERE leaderboard = ? ORDER BY id",
                                                 (board,))]

    def close(self):
        if self.process.poll() is None:
            self.process.stdin.close()
            self.process.wait(timeout=60)
        self.process.stdout.close()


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
