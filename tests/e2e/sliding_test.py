#!/usr/bin/env python3
"""sliding_test.py ZELQUOR: the sliding puzzle as a player meets it in the
automation mode. Opens it from the main menu, reads the slots and the tiles
from the dump, works out the moves with a search of its own, solves the
picture by dragging one tile at a time into the gap, sees the end panel and
opens the next picture. Then a picture half played when the process is
killed comes back on the next start, and the back button ends it."""

import heapq
import os
import pathlib
import signal
import sys
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).parent))
from driver import Player, named  # noqa: E402

BINARY = sys.argv[1] if len(sys.argv) > 1 else None


def centre(element):
    x, y, w, h = element["rect"]
    return x + w / 2, y + h / 2


def seconds(clock):
    """The seconds an m:ss clock text shows."""
    minutes, rest = clock.split(":")
    return int(minutes) * 60 + int(rest)


def solve(tiles, size):
    """The slots whose tiles move into the gap, in order, for a board given
    as the tile number on each slot (0 for the gap); A* on the tiles'
    distance from home."""
    goal = tuple(list(range(1, size * size)) + [0])

    def distance(state):
        return sum(abs((n - 1) // size - k // size) + abs((n - 1) % size - k % size)
                   for k, n in enumerate(state) if n)

    start = tuple(tiles)
    frontier = [(distance(start), 0, start, [])]
    seen = {start: 0}
    while frontier:
        _, cost, state, path = heapq.heappop(frontier)
        if state == goal:
            return path
        gap = state.index(0)
        row, column = divmod(gap, size)
        for moved, inside in ((gap - 1, column > 0), (gap + 1, column < size - 1),
                              (gap - size, row > 0), (gap + size, row < size - 1)):
            if not inside:
                continue
            board = list(state)
            board[gap], board[moved] = board[moved], 0
            nxt = tuple(board)
            if seen.get(nxt, 1 << 30) <= cost + 1:
                continue
            seen[nxt] = cost + 1
            heapq.heappush(frontier, (cost + 1 + distance(nxt), cost + 1, nxt, path + [moved]))
    raise AssertionError(f"no way to solve {tiles}")


class SlidingByDragging(unittest.TestCase):
    def board(self, player):
        """The slots' centres and the tile number on each slot, read from the dump."""
        dump = player.dump()
        slots = [centre(e) for e in named(dump, "board")["children"] if e["name"].startswith("slot")]
        tiles = [e for e in named(dump, "tilesPanel")["children"] if e["name"].isdigit() and e["visible"]]
        on_slot = [0] * len(slots)
        for tile in tiles:
            x, y = centre(tile)
            nearest = min(range(len(slots)), key=lambda k: (slots[k][0] - x) ** 2 + (slots[k][1] - y) ** 2)
            on_slot[nearest] = int(tile["name"]) + 1
        return slots, on_slot

    def test_a_player_solves_the_first_picture_and_opens_the_next(self):
        player = Player(self, BINARY)
        player.go("tap botonSliding", "Sliding Puzzle")
        player.send("wait 1.5")
        self.assertEqual(player.label("levelLabel"), "- Level 1 -")
        slots, tiles = self.board(player)
        self.assertEqual(len(slots), 9)
        self.assertEqual(sorted(tiles), list(range(9)), "eight tiles, each on a slot of its own")
        self.assertEqual(tiles[8], 0, "the bottom-right slot starts free")

        for moved in solve(tiles, 3):
            gap = tiles.index(0)
            (x1, y1), (x2, y2) = slots[moved], slots[gap]
            player.send(f"drag {x1} {y1} {x2} {y2} 0.25")
            tiles[gap], tiles[moved] = tiles[moved], 0
        self.assertEqual(self.board(player)[1][:8], list(range(1, 9)), "every tile home")

        player.send("wait 2")
        dump = player.dump()
        self.assertTrue(named(dump, "endShade")["visible"], "the end panel covers the board")
        self.assertEqual(player.label("endTitle"), "Picture complete!")
        self.assertTrue(named(dump, "last")["visible"], "the missing piece is in")
        self.assertEqual(player.stored("Sliding Puzzle Level"), 1)

        player.go("tap endNext", "Sliding Puzzle")
        player.send("wait 1.5")
        self.assertEqual(player.label("levelLabel"), "- Level 2 -")
        player.go("back", "Inicio")


    def drag_tile(self, player, slots, tiles, moved):
        gap = tiles.index(0)
        (x1, y1), (x2, y2) = slots[moved], slots[gap]
        player.send(f"drag {x1} {y1} {x2} {y2} 0.25")
        tiles[gap], tiles[moved] = tiles[moved], 0

    def test_a_picture_in_play_outlives_a_killed_process(self):
        first = Player(self, BINARY)
        first.go("tap botonSliding", "Sliding Puzzle")
        first.send("wait 1.5")
        slots, tiles = self.board(first)
        path = solve(tiles, 3)
        self.assertGreaterEqual(len(path), 4, "a shuffle far enough from done to leave it half played")
        for moved in path[:3]:
            self.drag_tile(first, slots, tiles, moved)
        first.send("tap undoButton")
        tiles = self.board(first)[1]
        stats = first.label("statsLabel")
        self.assertTrue(stats.startswith("Moves: 2 · "), stats)
        # Killed with no chance to tidy up, as a phone's system ends an app.
        first.process.kill()
        first.process.wait(timeout=30)

        second = Player(self, BINARY, data=first.data)
        second.go("tap botonSliding", "Sliding Puzzle")
        second.send("wait 1.5")
        self.assertEqual(self.board(second)[1], tiles, "the same tiles on the same slots")
        moves, clock = second.label("statsLabel").split(" · ")
        self.assertEqual(moves, "Moves: 2")
        # The clock goes on from where it stood once the tiles are back.
        self.assertLessEqual(0, seconds(clock) - seconds(stats.split(" · ")[1]), 1)
        self.assertNotIn("cannot be read", second.log())
        dump = second.dump()
        self.assertTrue(named(dump, "redoButton")["interactable"], "the move taken back can be made again")
        second.send("redo")  # Ctrl+Shift+Z
        self.assertTrue(second.label("statsLabel").startswith("Moves: 3 · "))

        # The back button ends the picture: the next opening shuffles afresh.
        second.go("tap botonBack", "Inicio")
        self.assertEqual(second.stored("Sliding Puzzle Board"), "")
        second.go("tap botonSliding", "Sliding Puzzle")
        second.send("wait 1.5")
        self.assertTrue(second.label("statsLabel").startswith("Moves: 0 · "))


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
