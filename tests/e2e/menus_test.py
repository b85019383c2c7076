#!/usr/bin/env python3
"""The whole menu graph walked in automation mode: every screen and every way
back, with the choices that change where a screen leads."""
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(__file__))
from driver import Player, named  # noqa: E402

BINARY = os.path.abspath(sys.argv.pop(1) if len(sys.argv) > 1 else "build/zelquor")


class MenuGraph(unittest.TestCase):
    def setUp(self):
        self.player = Player(self, BINARY, "--ads", "never")
        self.player.send("wait 0.2")

    def test_settings_and_privacy(self):
        p = self.player
        p.go("tap botonSettings", "Settings")
        p.go("tap botonPrivacy", "Privacy")
        p.go("back", "Privacy")  # an answer is needed
        p.go("tap botonAceptar", "Inicio")  # the first answer leads home
        self.assertEqual(p.stored("privacyconsent"), "yes")
        p.go("tap botonSettings", "Settings")
        p.go("tap botonPrivacy", "Privacy")
        p.go("tap botonRechazar", "Settings")  # later ones back to the settings
        self.assertEqual(p.stored("privacyconsent"), "no")
        p.go("back", "Inicio")
        p.go("tap botonSettings", "Settings")
        p.go("tap botonBack", "Inicio")

    def test_language_change_reaches_every_screen(self):
        p = self.player
        p.go("tap botonSettings", "Settings")
        p.go("tap botonES", "Settings")
        self.assertEqual(p.label("botonBack"), "« Atrás")
        self.assertEqual(p.label("botonSound"), "Sonidos: Sí")
        p.go("tap botonBack", "Inicio")
        self.assertEqual(named(p.dump(), "titulo")["picture"], "titulo_es")
        p.go("tap botonRecords", "Records")
        self.assertEqual(named(p.dump(), "tituloScores")["picture"], "tituloscores_es")

    def test_records(self):
        p = self.player
        p.go("tap botonRecords", "Records")
        self.assertEqual(p.label("TimeEasy"), "-")
        p.go("back", "Inicio")
        p.go("tap botonEasy", "Memory game")
        p.send("wait 2")
        p.clear_board()
        p.go("tap botonBack", "Inicio")
        p.go("tap botonRecords", "Records")
        self.assertEqual(p.label("TimeEasy"), p.stored("txttime1"))
        p.go("tap botonBack", "Inicio")

    def test_level_selection_new_and_continue(self):
        p = self.player
        p.go("tap botonExtra", "Memory game levels")  # no ladder saved: straight in
        p.go("tap botonStart")
        p.send("wait 2")
        p.clear_board()
        p.go("back", "Inicio")
        p.go("tap botonExtra", "SelectLevel")  # a saved ladder offers the choice
        self.assertEqual(p.label("botonContinue"), "Continue Game\nLevel: 2")
        p.go("back", "Inicio")
        p.go("tap botonExtra", "SelectLevel")
        p.go("tap botonContinue", "Memory game levels")
        self.assertEqual(p.label("levelLabel"), "LEVEL 2")
        p.go("back", "Inicio")
        p.go("tap botonExtra", "SelectLevel")
        p.go("tap botonBack", "Inicio")
        p.go("tap botonExtra", "SelectLevel")
        p.go("tap botonNew", "Memory game levels")
        self.assertEqual(p.label("levelLabel"), "LEVEL 1")
        self.assertEqual(p.stored("Memory Puzzle Level"), 0)

    def test_back_key_on_the_main_menu_quits(self):
        p = self.player
        p.send("back")
        self.assertEqual(p.process.wait(timeout=30), 0)


if __name__ == "__main__":
    unittest.main()
