#!/usr/bin/env python3
"""Stored values of the wrong type or out of their type's range, planted in the
store before the game starts: every screen that asks for such a key must treat
it as absent, and the row must stay as it was unless the game writes that key
anyway."""
import os
import sys
import unittest
from typing import Callable, NamedTuple

sys.path.insert(0, os.path.dirname(__file__))
from driver import Player, named, stored_row, walk  # noqa: E402
from pngcheck import read_png  # noqa: E402

BINARY = os.path.abspath(sys.argv.pop(1) if len(sys.argv) > 1 else "build/zelquor")

TOO_BIG = 2**31
TOO_SMALL = -2**31 - 1


# What a screen shows ------------------------------------------------------------

def records_show(row, expected):
    def check(test, p):
        p.go("tap botonRecords", "Records")
        test.assertEqual(p.label(row), expected)
    return check


def easy_win_is_a_first_record(test, p):
    p.go("tap botonEasy", "Memory game")
    p.send("wait 2")
    p.clear_board()
    end = p.dump()
    test.assertTrue(named(end, "tituloRecord")["visible"], "the new-record title")
    kind, best = stored_row(p.data, "time1")
    test.assertEqual(kind, "float")
    test.assertTrue(0 < best < 60, best)
    test.assertEqual(stored_row(p.data, "txttime1"), ("string", named(end, "txtTime")["text"]))


def easy_win(test, p):
    p.go("tap botonEasy", "Memory game")
    p.send("wait 2")
    test.assertEqual(p.clear_board(), 12)
    test.assertTrue(named(p.dump(), "endPanel")["visible"])


def menu_title_is(picture):
    def check(test, p):
        test.assertEqual(named(p.dump(), "titulo")["picture"], picture)
    return check


def settings_show(button, text, picture=None):
    def check(test, p):
        p.go("tap botonSettings", "Settings")
        test.assertEqual(p.label(button), text)
        if picture is not None:
            test.assertEqual(named(p.dump(), button)["picture"], picture)
    return check


def sound_is_on_everywhere(test, p):
    settings_show("botonSound", "Sounds: Yes", "botonsonido_on")(test, p)
    p.go("tap botonBack", "Inicio")
    p.go("tap botonEasy", "Memory game")
    test.assertEqual(named(p.dump(), "botonSound")["picture"], "iconosonido_on")


def signed_in(expected):
    def check(test, p):
        p.send("wait 0.3")
        menu = p.dump()
        test.assertEqual(named(menu, "botonMarcadores")["visible"], expected, "leaderboards button")
        test.assertEqual(named(menu, "botonGameServices")["visible"], not expected, "sign-in button")
    return check


def first_privacy_answer_leads(screen):
    def check(test, p):
        p.go("tap botonSettings", "Settings")
        p.go("tap botonPrivacy", "Privacy")
        p.go("tap botonAceptar", screen)
    return check


def extra_starts(level, score):
    """The main menu's extra button, continuing a saved ladder if it offers one."""
    def check(test, p):
        if p.go("tap botonExtra") == "SelectLevel":
            p.go("tap botonContinue", "Memory game levels")
        dump = p.dump()
        test.assertEqual(dump["screen"], "Memory game levels")
        test.assertEqual(named(dump, "levelLabel")["text"], f"LEVEL {level}")
        test.assertEqual(named(dump, "scoreLabel")["text"], f"Score: {score}")
    return check


def easy_board_is_dealt(test, p):
    p.go("tap botonEasy", "Memory game")
    p.send("wait 2")
    test.assertEqual(sum(len(pair) for pair in p.cards().values()), 12)
    test.assertEqual(named(p.dump(), "linea")["picture"], "linea_nivel1")


# The table ------------------------------------------------------------------------

class Case(NamedTuple):
    """A planted row stays as it was unless `after` names what the game writes in its place
    (None: the check looks at it itself)."""
    label: str
    store: list  # (key, type, value) rows planted before the start
    check: Callable
    after: dict = {}
    options: tuple = ()


LADDER_RECORD = ("levelarcade", "int", 3)
SAVED_LADDER = ("Memory Puzzle Level", "int", 2)

CASES = [
    # The ladder's record exists only with a valid score.
    Case("scorearcade beyond 32 bits", [("scorearcade", "int", TOO_BIG), LADDER_RECORD],
         records_show("TimeExtra", "-")),
    Case("scorearcade below 32 bits", [("scorearcade", "int", TOO_SMALL), LADDER_RECORD],
         records_show("TimeExtra", "-")),
    Case("scorearcade as a string", [("scorearcade", "string", "40"), LADDER_RECORD],
         records_show("TimeExtra", "-")),
    Case("scorearcade int row holding text", [("scorearcade", "int", "40"), LADDER_RECORD],
         records_show("TimeExtra", "-")),
    Case("scorearcade int row holding bytes", [("scorearcade", "int", b"\x00\x28"), LADDER_RECORD],
         records_show("TimeExtra", "-")),
    Case("levelarcade as a string", [("scorearcade", "int", 40), ("levelarcade", "string", "3")],
         records_show("TimeExtra", "Level: 0\nScore: 40")),
    Case("levelarcade beyond 32 bits", [("scorearcade", "int", 40), ("levelarcade", "int", TOO_BIG)],
         records_show("TimeExtra", "Level: 0\nScore: 40")),
    # A best time's text.
    Case("txttime1 as an integer", [("txttime1", "int", 42), ("time1", "float", 42.5)],
         records_show("TimeEasy", "-")),
    Case("txttime1 string row holding an integer", [("txttime1", "string", 42), ("time1", "float", 42.5)],
         records_show("TimeEasy", "-")),
    Case("txttime1 string row holding bytes", [("txttime1", "string", b"00:42.500"), ("time1", "float", 42.5)],
         records_show("TimeEasy", "-")),
    # A best time that cannot be read makes any win the first record.
    Case("time1 as a string", [("time1", "string", "10.5")], easy_win_is_a_first_record,
         {"time1": None, "txttime1": None}),
    Case("time1 as an integer", [("time1", "int", 10)], easy_win_is_a_first_record,
         {"time1": None, "txttime1": None}),
    Case("time1 beyond single precision", [("time1", "float", 1e300)], easy_win_is_a_first_record,
         {"time1": None, "txttime1": None}),
    Case("time1 infinite", [("time1", "float", float("inf"))], easy_win_is_a_first_record,
         {"time1": None, "txttime1": None}),
    Case("time1 float row holding NaN text", [("time1", "float", "NaN")], easy_win_is_a_first_record,
         {"time1": None, "txttime1": None}),
    # The count of wins is kept only when present, so an unreadable one stays.
    Case("numpartidas as a string", [("numpartidas", "string", "7")], easy_win),
    Case("numpartidas beyond 32 bits", [("numpartidas", "int", TOO_BIG)], easy_win),
    Case("numpartidas valid (control)", [("numpartidas", "int", 7)], easy_win, {"numpartidas": ("int", 8)}),
    # Start-up fills in what is absent.
    Case("idioma as an integer", [("idioma", "int", 3)], menu_title_is("titulo_de"),
         {"idioma": ("string", "de")}, ("--device-language", "de")),
    Case("sonido as an integer", [("sonido", "int", 1)], sound_is_on_everywhere, {"sonido": ("string", "on")}),
    Case("sonido string row holding bytes", [("sonido", "string", b"off")], sound_is_on_everywhere,
         {"sonido": ("string", "on")}),
    Case("animaciones as an integer", [("animaciones", "int", 1)], settings_show("botonAnimaciones", "Animations: No"),
         {"animaciones": ("string", "off")}),
    Case("gameservices as an integer", [("gameservices", "int", 0)], signed_in(True),
         {"gameservices": ("string", "on")}),
    Case("gameservices off (control)", [("gameservices", "string", "off")], signed_in(False)),
    Case("privacyconsent as an integer", [("privacyconsent", "int", 1)], first_privacy_answer_leads("Inicio"),
         {"privacyconsent": ("string", "yes")}),
    Case("privacyconsent answered (control)", [("privacyconsent", "string", "no")],
         first_privacy_answer_leads("Settings"), {"privacyconsent": ("string", "yes")}),
    # The ladder: no saved level means a new ladder, whose start the game writes.
    Case("Memory Puzzle Level as a string", [("Memory Puzzle Level", "string", "2")], extra_starts(1, 0),
         {"Memory Puzzle Level": ("int", 0)}),
    Case("Memory Puzzle Level beyond 32 bits", [("Memory Puzzle Level", "int", TOO_BIG)], extra_starts(1, 0),
         {"Memory Puzzle Level": ("int", 0)}),
    Case("Memory Puzzle Level below 32 bits", [("Memory Puzzle Level", "int", TOO_SMALL)], extra_starts(1, 0),
         {"Memory Puzzle Level": ("int", 0)}),
    Case("Memory Puzzle Score as a string", [SAVED_LADDER, ("Memory Puzzle Score", "string", "50")],
         extra_starts(3, 0)),
    Case("Memory Puzzle Score beyond 32 bits", [SAVED_LADDER, ("Memory Puzzle Score", "int", TOO_BIG)],
         extra_starts(3, 0)),
    # The game writes the difficulty on every start of a fixed game.
    Case("nivel as a string", [("nivel", "string", "3")], easy_board_is_dealt, {"nivel": ("int", 1)}),
]


class UnreadableStoredValues(unittest.TestCase):
    def test_each_is_absent_on_the_screen_that_reads_it_and_stays_unless_written(self):
        for case in CASES:
            with self.subTest(case.label):
                p = Player(self, BINARY, "--ads", "never", *case.options, store=case.store)
                p.send("wait 0.2")
                case.check(self, p)
                p.close()
                for key, kind, value in case.store:
                    expected = case.after.get(key, (kind, value))
                    if expected is not None:
                        self.assertEqual(stored_row(p.data, key), expected, key)


# The main menu's pictures, in pixels ----------------------------------------------

LOCALISED = ["titulo", "botonEasy", "botonMedium", "botonHard", "botonVeryHard", "botonExtra", "botonRecords"]


def pixels_in(png, canvas, rect):
    """The RGB pixels of a screenshot inside a canvas rectangle (y upward)."""
    width, height, rows, channels = png
    canvas_w, canvas_h = canvas
    x, y, w, h = rect
    left, right = int(x * width / canvas_w), int((x + w) * width / canvas_w)
    top, bottom = int((canvas_h - y - h) * height / canvas_h), int((canvas_h - y) * height / canvas_h)
    for py in range(max(top, 0), min(bottom, height)):
        row = rows[py]
        for px in range(max(left, 0), min(right, width)):
            yield row[px * channels:px * channels + 3]


def lightness_spread_and_colours(pixels):
    """The menu's background is pale and smooth; a picture has outlines, shadows and
    bold type, so its light and dark parts lie far apart, and a flat fill has few colours."""
    lightness = sorted((299 * r + 587 * g + 114 * b) // 1000 for r, g, b in pixels)
    spread = lightness[len(lightness) * 19 // 20] - lightness[len(lightness) // 20]
    return spread, len(set(pixels))


class MenuPicturesPerLanguage(unittest.TestCase):
    def test_every_button_and_the_title_are_drawn(self):
        for label, row, title in [("empty", ("idioma", "string", ""), None),
                                  ("unknown code", ("idioma", "string", "xx"), None),
                                  ("an integer", ("idioma", "int", 7), None),
                                  ("German", ("idioma", "string", "de"), "titulo_de")]:
            with self.subTest(label):
                # A small window, since the screenshot is decoded in pure Python.
                p = Player(self, BINARY, "--ads", "never", "--device-language", "en", "--window", "270x480",
                           store=[row])
                p.send("wait 0.5")
                p.send("screenshot menu.png")
                menu = p.dump()
                p.close()
                self.assertEqual(menu["screen"], "Inicio")
                png = read_png(os.path.join(p.dir.name, "menu.png"))
                shown = [e for e in walk(menu["root"]) if e["visible"] and "picture" in e
                         and (e["name"] == "titulo" or e["name"].startswith("boton"))]
                self.assertLessEqual(set(LOCALISED), {e["name"] for e in shown})
                blank = []
                for element in shown:
                    pixels = list(pixels_in(png, menu["canvas"], element["rect"]))
                    spread, colours = lightness_spread_and_colours(pixels)
                    if spread <= 60 or colours <= 50:
                        blank.append(f"{element['name']} ({element['picture']}): lightness spread {spread}, "
                                     f"{colours} colours")
                if blank:
                    self.fail("drawn as bare background:\n" + "\n".join(blank))
                if title is not None:
                    self.assertEqual(named(menu, "titulo")["picture"], title)
                # A stored code is the player's choice and stays; only an unreadable one is replaced.
                expected_row = row if row[1] == "string" else ("idioma", "string", "en")
                self.assertEqual(stored_row(p.data, "idioma"), expected_row[1:])


if __name__ == "__main__":
    unittest.main()
