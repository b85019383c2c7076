#!/usr/bin/env python3
"""The layer check itself, on small planted trees: each broken rule is named,
and a tree that keeps to its layers passes."""

import pathlib
import sys
import tempfile
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).parent))
import layers  # noqa: E402

CLEAN = {
    "src/platform/Element.h": '#include <string>\n#include "platform/Math.h"\n',
    "src/platform/sdl/Renderer.cpp": '#include <SDL.h>\n#include "platform/sdl/Renderer.h"\n',
    "src/platform/local/Store.cpp": '#include <sqlite3.h>\n#include "platform/Prefs.h"\n',
    "src/shell/Banners.cpp": '#include "platform/Engine.h"\n#include "shell/Banners.h"\n',
    "src/menus/Botones.cpp": '#include "shell/Keys.h"\n#include "menus/Botones.h"\n',
    "src/memory/Table.h": "#include <array>\n",
    "src/memory/Table.cpp": '#include "memory/Table.h"\n#include <optional>\n',
    "src/memory/Game.cpp": '#include "memory/Table.h"\n#include "platform/Behaviour.h"\n',
    "src/app/Game.cpp": '#include "memory/Game.h"\n#include "platform/sdl/WebPage.h"\n',
    "tools/artgen/Painter.cpp": "#include <cairo.h>\n",
}
MODELS = ["src/memory/Table.h", "src/memory/Table.cpp"]

# A file planted into the clean tree, and what the check must say of it.
PLANTED = [
    ("sdl_in_menus", "src/menus/Records.cpp", "#include <SDL.h>\n", "src/menus/Records.cpp:1: includes <SDL.h>"),
    ("sdl_in_a_test", "tests/menus/RecordsTest.cpp", "#include <SDL_image.h>\n", "SDL only in src/platform/sdl"),
    ("sqlite_in_a_game", "src/memory/Save.cpp", "#include <sqlite3.h>\n", "SQLite only in src/platform/local"),
    ("cairo_in_shell", "src/shell/Draw.cpp", "#include <cairo.h>\n", "Pango and cairo only"),
    ("engine_includes_a_game", "src/platform/Screens.cpp", '#include "memory/Game.h"\n',
     "the engine includes nothing of the games"),
    ("engine_core_includes_a_front_end", "src/platform/Engine.cpp", '#include "platform/sdl/Renderer.h"\n',
     "nor its front ends and services"),
    ("front_end_includes_another", "src/platform/headless/Dump.cpp", '#include "platform/sdl/Renderer.h"\n',
     "src/platform/headless/Dump.cpp:1"),
    ("menus_include_a_game", "src/menus/Play.cpp", '#include "memory/Game.h"\n', "the menus include no game"),
    ("game_includes_another_game", "src/sudoku/Board.cpp", '#include "memory/Table.h"\n',
     "a game includes only the engine, the shell, the puzzles' shared model and itself"),
    ("shared_model_includes_the_engine", "src/puzzle/Text.cpp", '#include "platform/Math.h"\n',
     "the puzzles' shared model includes only itself"),
    ("game_includes_the_store", "src/memory/Keep.cpp", '#include "platform/local/Store.h"\n',
     "a game includes only the engine"),
    ("shell_includes_menus", "src/shell/Start.cpp", '#include "menus/Botones.h"\n',
     "the shell includes only the engine"),
]

# Changes to a model file, and what the check must say.
MODEL_FAULTS = [
    ("model_includes_the_engine", '#include "platform/Math.h"\n', "a pure model includes only its own model"),
    ("model_includes_the_shell", '#include "shell/Keys.h"\n', "a pure model includes only its own model"),
    ("model_includes_a_controller", '#include "memory/Game.h"\n', "a pure model includes only its own model"),
    ("model_includes_a_c_header", "#include <math.h>\n", "uses only the C++ standard library"),
]


class Layers(unittest.TestCase):
    def tree(self, files):
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        root = pathlib.Path(folder.name)
        for path, text in files.items():
            (root / path).parent.mkdir(parents=True, exist_ok=True)
            (root / path).write_text(text)
        return root

    def problems(self, files):
        root = self.tree(files)
        return layers.check(root, [root / m for m in MODELS])

    def test_a_tree_that_keeps_to_its_layers_passes(self):
        self.assertEqual(self.problems(CLEAN), [])

    def test_each_planted_include_is_named(self):
        for name, path, text, expected in PLANTED:
            with self.subTest(name):
                problems = self.problems({**CLEAN, path: text})
                self.assertEqual(len(problems), 1, problems)
                self.assertIn(expected, problems[0])

    def test_a_model_keeps_to_the_standard_library_and_itself(self):
        for name, text, expected in MODEL_FAULTS:
            with self.subTest(name):
                problems = self.problems({**CLEAN, "src/memory/Table.cpp": CLEAN["src/memory/Table.cpp"] + text})
                self.assertEqual(len(problems), 1, problems)
                self.assertIn("src/memory/Table.cpp:3", problems[0])
                self.assertIn(expected, problems[0])

    def test_includes_are_read_however_they_are_spaced(self):
        problems = self.problems({**CLEAN, "src/menus/Spaced.cpp": "  #  include   <SDL_mixer.h>\n"})
        self.assertEqual(len(problems), 1, problems)


if __name__ == "__main__":
    unittest.main()
