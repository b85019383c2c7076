#!/usr/bin/env python3
"""The store shared: two copies of the game on one data folder, and a store that
another program holds locked. A record is only ever replaced by a better one,
the ladder only moves on from where a copy found it, and a change that cannot
be written yet is kept and shown, then written once the store is free."""
import os
import re
import sqlite3
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(__file__))
from driver import Player, named, seed_store, stored_row  # noqa: E402

BINARY = os.path.abspath(sys.argv.pop(1) if len(sys.argv) > 1 else "build/zelquor")
SETTINGS = [("idioma", "string", "en"), ("sonido", "string", "on"), ("animaciones", "string", "off")]


def shared_folder(test):
    folder = tempfile.TemporaryDirectory()
    test.addCleanup(folder.cleanup)
    return os.path.join(folder.name, "data")


def win_easy(player, idle=0):
    """Plays the open easy board, once dealt, to its end, idling for that many seconds
    after its first pair."""
    player.send("wait 2")
    if idle:
        for card in next(iter(player.cards().values())):
            player.tap_centre(card)
        player.send(f"wait {idle}")
    player.clear_board()
    return named(player.dump(), "txtTime")["text"]


def win_ladder_level(player):
    player.send("tap botonStart")
    player.send("wait 2")
    player.clear_board()
    return int(named(player.dump(), "scoreLabel")["text"].split()[-1])


def set_store(data, rows):
    with sqlite3.connect(os.path.join(data, "store.db")) as db:
        db.executemany("INSERT OR REPLACE INTO prefs (key, type, value) VALUES (?, ?, ?)", rows)


class TwoCopies(unittest.TestCase):
    def test_a_slower_win_in_the_second_copy_keeps_the_faster_record_of_the_first(self):
        data = shared_folder(self)
        seed_store(data, SETTINGS)
        first = Player(self, BINARY, "--ads", "never", data=data)
        second = Player(self, BINARY, "--ads", "never", data=data)
        for player in (first, second):
            player.go("tap botonEasy", "Memory game")
        faster = win_easy(first)
        self.assertTrue(named(first.dump(), "tituloRecord")["visible"])
        slower = win_easy(second, idle=6)
        self.assertGreater(slower, faster)
        self.assertEqual(stored_row(data, "txttime1"), ("string", faster))
        self.assertFalse(named(second.dump(), "tituloRecord")["visible"], "the slower win is not announced")
        self.assertNotRegex(second.log(), "(Tiempo|Nuevo) Record: ")
        second.go("back", "Inicio")
        second.go("tap botonRecords", "Records")
        self.assertEqual(named(second.dump(), "TimeEasy")["text"], faster, "the records screen agrees")

    def test_a_lesser_ladder_win_in_the_second_copy_keeps_the_best_and_the_progress_of_the_first(self):
        data = shared_folder(self)
        seed_store(data, [*SETTINGS, ("Memory Puzzle Level", "int", 1), ("Memory Puzzle Score", "int", 20)])
        behind = Player(self, BINARY, "--ads", "never", data=data)
        behind.go("tap botonExtra", "SelectLevel")
        behind.go("tap botonContinue", "Memory game levels")
        # Meanwhile the ladder went further in the other copy.
        set_store(data, [("Memory Puzzle Level", "int", 3), ("Memory Puzzle Score", "int", 300)])
        ahead = Player(self, BINARY, "--ads", "never", data=data)
        ahead.go("tap botonExtra", "SelectLevel")
        ahead.go("tap botonContinue", "Memory game levels")
        best = win_ladder_level(ahead)
        self.assertEqual(stored_row(data, "scorearcade"), ("int", best))
        self.assertEqual(stored_row(data, "Memory Puzzle Level"), ("int", 4))

        lesser = win_ladder_level(behind)
        self.assertLess(lesser, best)
        self.assertFalse(named(behind.dump(), "tituloRecord")["visible"])
        self.assertNotIn("Nuevo Record Puntos", behind.log())
        for key, value in (("scorearcade", best), ("levelarcade", 4), ("Memory Puzzle Level", 4),
                           ("Memory Puzzle Score", best)):
            self.assertEqual(stored_row(data, key), ("int", value), key)
        # The copy that was behind goes on from where the ladder now stands.
        behind.go("tap newGameButton", "Memory game levels")
        self.assertEqual(named(behind.dump(), "levelLabel")["text"], "LEVEL 5")


class LockedStore(unittest.TestCase):
    def test_a_win_while_another_program_holds_the_store_is_shown_kept_and_written_later(self):
        data = shared_folder(self)
        seed_store(data, SETTINGS)
        player = Player(self, BINARY, "--ads", "never", data=data)
        player.send("wait 0.2")
        lock = sqlite3.connect(os.path.join(data, "store.db"), isolation_level=None, timeout=0)
        self.addCleanup(lock.close)
        lock.execute("BEGIN EXCLUSIVE")

        player.go("tap botonEasy", "Memory game")
        shown = win_easy(player)
        self.assertTrue(named(player.dump(), "tituloRecord")["visible"], "the record is kept, so it is announced")
        self.assertIsNone(stored_row(data, "txttime1"), "the file cannot hold it yet")
        self.assertRegex(player.log(), re.escape('E Cannot save "time1", "txttime1" yet (database is locked); '
                                                 'kept for this run and tried again'))
        player.go("back", "Inicio")
        player.go("tap botonRecords", "Records")
        self.assertEqual(named(player.dump(), "TimeEasy")["text"], shown, "this run shows what it keeps")

        lock.execute("ROLLBACK")
        player.send("wait 0.5")
        self.assertEqual(stored_row(data, "txttime1"), ("string", shown), "written once the store is free")
        self.assertIn('I Saved "time1", "txttime1" after all', player.log())


if __name__ == "__main__":
    unittest.main()
