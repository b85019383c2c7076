#!/usr/bin/env python3
"""contact_sheet.py: reading shot names, ordering the rows and columns, and
drawing tiny sheets with a missing shot."""
import os
import pathlib
import sys
import tempfile
import unittest

sys.dont_write_bytecode = True  # keep the source tree free of caches
sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import contact_sheet  # noqa: E402
from contact_sheet import Shot  # noqa: E402
from PIL import Image  # noqa: E402


class ShotNames(unittest.TestCase):
    def test_names(self):
        cases = [
            ("inicio_540x960_en.png", Shot("inicio", 540, 960, "en")),
            ("memory_easy_pair_shown_540x1260_de.png", Shot("memory_easy_pair_shown", 540, 1260, "de")),
            ("records_960x540_pt_BR.png", Shot("records", 960, 540, "pt_BR")),
            ("sudoku_start_600x800_zh-Hans.png", Shot("sudoku_start", 600, 800, "zh-Hans")),
            ("tour.json", None),
            ("sheet.png", None),
            ("inicio_540x960.png", None),
            ("inicio_540x960_en.png.part", None),
            ("inicio_0x960_en.png", None),
            ("_540x960_en.png", None),
        ]
        for name, shot in cases:
            with self.subTest(name=name):
                self.assertEqual(contact_sheet.parse_shot_name(name), shot)


class Order(unittest.TestCase):
    def test_shapes_go_tallest_first(self):
        self.assertEqual(contact_sheet.tallest_first(["960x540", "600x800", "540x960", "540x1260", "300x400", "600x800"]),
                         ["540x1260", "540x960", "600x800", "300x400", "960x540"])

    def test_runs_of_a_scene_merge_into_one_order(self):
        cases = [
            ("one run", [["a", "b", "c"]], ["a", "b", "c"]),
            ("a run stopped early", [["a", "b"], ["a", "b", "c", "d"], []], ["a", "b", "c", "d"]),
            ("a state one run alone took", [["a", "b", "d"], ["a", "c", "d"]], ["a", "b", "c", "d"]),
            ("a run starting later", [["c", "d"], ["a", "b", "c"]], ["a", "b", "c", "d"]),
            ("a run ending otherwise", [["a", "b"], ["a", "x", "y"]], ["a", "b", "x", "y"]),
        ]
        for name, runs, order in cases:
            with self.subTest(name):
                self.assertEqual(contact_sheet.merged_order(runs), order)

    def test_recorded_order_first_then_the_rest_by_first_written(self):
        found = {Shot("settings", 540, 960, "en"): 30, Shot("inicio", 540, 960, "en"): 40,
                 Shot("zeta", 960, 540, "fr"): 10, Shot("alpha", 540, 960, "de"): 20,
                 Shot("beta", 540, 1260, "en"): 20, Shot("beta", 960, 540, "en"): 5}
        states, windows, languages = contact_sheet.sheet_order(found, ["inicio", "gone", "settings"], ["en", "it"])
        self.assertEqual(states, ["inicio", "settings", "beta", "zeta", "alpha"])
        self.assertEqual(windows, ["540x1260", "540x960", "960x540"])
        self.assertEqual(languages, ["en", "de", "fr"])


def write_shot(folder, name, size, colour):
    Image.new("RGB", size, colour).save(os.path.join(folder, name))


class Manifest(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.addCleanup(self.folder.cleanup)

    def test_a_later_tour_of_some_scenes_keeps_the_record_of_the_others(self):
        order = ["menus", "memory", "sudoku"]
        contact_sheet.write_manifest(self.folder.name, [("sudoku", ["s1"]), ("menus", ["m1", "m2"])], ["en", "de"], order)
        contact_sheet.write_manifest(self.folder.name, [("memory", ["c1"]), ("menus", ["m0", "m1"])], ["fr", "en"], order)
        scenes, languages = contact_sheet.read_manifest(self.folder.name)
        self.assertEqual(scenes, [("menus", ["m0", "m1"]), ("memory", ["c1"]), ("sudoku", ["s1"])])
        self.assertEqual(languages, ["fr", "en", "de"])

    def test_no_record(self):
        self.assertEqual(contact_sheet.read_manifest(self.folder.name), ([], []))


class Drawing(unittest.TestCase):
    """Tiny shots of one colour each, so that a cell's pixels tell which shot
    it holds, drawn at half their height."""
    HEIGHT = 40
    SHOTS = {("home", "40x80", "en"): (200, 0, 0), ("home", "40x80", "de"): (0, 200, 0),
             ("home", "160x80", "en"): (0, 0, 200), ("game", "40x80", "en"): (200, 200, 0),
             ("game", "160x80", "de"): (0, 200, 200), ("game", "160x80", "en"): (200, 0, 200)}

    def setUp(self):
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        self.folder = folder.name
        for (state, window, language), colour in self.SHOTS.items():
            write_shot(self.folder, f"{state}_{window}_{language}.png", contact_sheet.window_size(window), colour)
        self.states, self.windows, self.languages = ["home", "game"], ["160x80", "40x80"], ["en", "de"]
        self.sheet = contact_sheet.draw_sheet(self.folder, self.states, contact_sheet.tallest_first(self.windows),
                                              self.languages, self.HEIGHT)
        font = contact_sheet.ImageFont.truetype(contact_sheet.FONT, contact_sheet.FONT_SIZE)
        self.plan = contact_sheet.layout(self.states, contact_sheet.tallest_first(self.windows), self.languages,
                                         self.HEIGHT, font.getlength)

    def test_every_cell_holds_its_own_shot_or_says_it_is_missing(self):
        self.assertEqual(self.sheet.size, self.plan.size)
        self.assertEqual(len(self.plan.cells), 8)
        for cell, (left, top, right, _) in self.plan.cells.items():
            with self.subTest(cell=cell):
                # Near the top, above the word "missing".
                self.assertEqual(self.sheet.getpixel(((left + right) // 2, top + 2)),
                                 self.SHOTS.get(cell, contact_sheet.MISSING_FILL))

    def test_missing_cells_carry_the_word(self):
        missing = [cell for cell in self.plan.cells if cell not in self.SHOTS]
        self.assertEqual(sorted(missing), [("game", "40x80", "de"), ("home", "160x80", "de")])
        for cell in missing:
            left, top, right, bottom = self.plan.cells[cell]
            colours = set(self.sheet.crop((left, top, right, bottom)).getdata())
            self.assertIn(contact_sheet.MISSING_INK, colours, cell)

    def test_thumbnails_keep_their_aspect_in_columns_widened_by_their_header(self):
        for cell, width in [(("home", "40x80", "en"), 20), (("home", "160x80", "en"), 80)]:
            with self.subTest(cell=cell):
                left, top, right, bottom = self.plan.cells[cell]
                row = [self.sheet.getpixel((x, (top + bottom) // 2)) for x in range(left, right)]
                column = [self.sheet.getpixel(((left + right) // 2, y)) for y in range(top, bottom)]
                self.assertEqual(row.count(self.SHOTS[cell]), width)
                self.assertEqual(column.count(self.SHOTS[cell]), self.HEIGHT)
        narrow = self.plan.cells[("home", "40x80", "en")]
        self.assertGreater(narrow[2] - narrow[0], 20, "the header should have widened this column")

    def test_columns_follow_shapes_tallest_first_then_languages_as_given(self):
        headers = [text for _, text in self.plan.headers]
        self.assertEqual(headers, ["40\u00d780 en", "40\u00d780 de", "160\u00d780 en", "160\u00d780 de"])
        lefts = [box[0] for box, _ in self.plan.headers]
        self.assertEqual(lefts, sorted(lefts))
        tops = [box[1] for box, _ in self.plan.labels]
        self.assertEqual([text for _, text in self.plan.labels], self.states)
        self.assertEqual(tops, sorted(tops))


class CommandLine(unittest.TestCase):
    def test_sheet_of_a_folder_in_the_recorded_order(self):
        with tempfile.TemporaryDirectory() as folder:
            for state, colour in [("first", (250, 0, 0)), ("second", (0, 250, 0))]:
                write_shot(folder, f"{state}_30x60_en.png", (30, 60), colour)
            write_shot(folder, "second_60x30_en.png", (60, 30), (0, 0, 250))
            contact_sheet.write_manifest(folder, [("only", ["second", "first"])], ["en"], ["only"])
            out = os.path.join(folder, "sheet.png")
            self.assertEqual(contact_sheet.main([folder, out, "--thumb-height", "30"]), 0)
            with Image.open(out) as sheet:
                sheet = sheet.convert("RGB")
            rows = [{sheet.getpixel((x, y)) for x in range(sheet.width)} for y in range(sheet.height)]
            top_of = {colour: next((y for y, row in enumerate(rows) if colour in row), None)
                      for colour in [(250, 0, 0), (0, 250, 0), (0, 0, 250), contact_sheet.MISSING_FILL]}
            self.assertNotIn(None, top_of.values(), "every shot and the missing one should show")
            self.assertLess(top_of[(0, 250, 0)], top_of[(250, 0, 0)], "the record puts second before first")
            self.assertEqual(top_of[(0, 250, 0)], top_of[(0, 0, 250)], "one row per state")

    def test_an_empty_folder_is_an_error(self):
        with tempfile.TemporaryDirectory() as folder, self.assertRaises(SystemExit) as stop:
            contact_sheet.main([folder, os.path.join(folder, "sheet.png")])
        self.assertIn("no <state>", str(stop.exception))


if __name__ == "__main__":
    unittest.main()
