#!/usr/bin/env python3
"""new_game_test.py SOURCE_ROOT GENERATOR COMPILER: a new puzzle is a folder
and one add_subdirectory line. Plants the stand-in game (tests/support/standin)
into a copy of the tree as src/standin, with its art in
tools/artgen/standin, builds only the program, and plays it: the main menu
shows the puzzle's shortcut, which opens its screen with its own picture."""

import os
import pathlib
import shutil
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).parent))
from driver import Player, named  # noqa: E402

SOURCE, GENERATOR, COMPILER = sys.argv[1:4] if len(sys.argv) >= 4 else (None, None, None)
# Declared last, the stand-in's screen takes the place of the game of that name.
LAST_LINE = "\n# Last: the program registers every game declared above.\n"


def plant(tree):
    stand_in = pathlib.Path(SOURCE) / "tests/support/standin"
    game = tree / "src/standin"
    game.mkdir()
    for file in stand_in.iterdir():
        if file.is_file():
            shutil.copy(file, game)
    shutil.copytree(stand_in / "art", tree / "tools/artgen/standin")
    games = tree / "src/CMakeLists.txt"
    text = games.read_text()
    if LAST_LINE not in text:
        raise AssertionError(f"{games} has no line {LAST_LINE.strip()!r} to add the game before")
    games.write_text(text.replace(LAST_LINE, "add_subdirectory(standin)\n" + LAST_LINE))


def build(tree):
    build_dir = tree / "build"
    configure = ["cmake", "-S", str(tree), "-B", str(build_dir), "-G", GENERATOR, "-DCMAKE_BUILD_TYPE=Debug",
                 f"-DCMAKE_CXX_COMPILER={COMPILER}", "-DBUILD_TESTING=OFF"]
    for command in (configure, ["cmake", "--build", str(build_dir), "--target", "zelquor"]):
        result = subprocess.run(command, capture_output=True, text=True)
        if result.returncode != 0:
            raise AssertionError(f"{' '.join(command)} failed:\n{result.stdout[-4000:]}\n{result.stderr[-4000:]}")
    return build_dir


class NewGameFolder(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.TemporaryDirectory()
        tree = pathlib.Path(cls.folder.name) / "zelquor"
        shutil.copytree(SOURCE, tree, ignore=shutil.ignore_patterns(".git", "build*", ".cache"))
        plant(tree)
        cls.build = build(tree)

    @classmethod
    def tearDownClass(cls):
        cls.folder.cleanup()

    def test_the_planted_puzzle_is_on_the_main_menu_and_opens(self):
        player = Player(self, str(self.build / "zelquor"))
        player.send("wait 1")
        menu = player.dump()
        self.assertEqual(menu["screen"], "Inicio")
        self.assertTrue(named(menu, "botonSudoku")["visible"])
        self.assertTrue(named(menu, "botonSliding")["visible"], "the other games keep their shortcuts")
        player.send("tap botonSudoku")
        player.send("wait 0.5")
        puzzle = player.dump()
        self.assertEqual(puzzle["screen"], "Sudoku")
        self.assertEqual(named(puzzle, "botonWin")["picture"], "standin_button")

    def test_its_art_is_drawn_with_the_rest(self):
        art = self.build / "art"
        self.assertTrue((art / "standin_button.png").is_file())
        self.assertTrue((art / "fondo_nivel1.png").is_file(), "the memory game's art is still there")


if __name__ == "__main__":
    if len(sys.argv) < 4:
        print(__doc__, file=sys.stderr)
        sys.exit(2)
    unittest.main(argv=sys.argv[:1])
