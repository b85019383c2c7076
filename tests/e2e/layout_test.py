"""Every screen and state of the screen tour, at the window shapes and in the
languages of its contact sheet, laid out as a finished game must be: no text
or button on another, under the banner or outside the play area, no text cut
off or drawn too small (layout_rules.py). Run: layout_test.py BINARY"""
import concurrent.futures
import contextlib
import os
import pathlib
import sys
import unittest

sys.dont_write_bytecode = True
TOOLS = pathlib.Path(__file__).resolve().parent.parent.parent / "tools"
sys.path.insert(0, str(TOOLS))
import screen_tour  # noqa: E402
from layout_rules import problems  # noqa: E402

BINARY = None
# The sheet shows two languages; every language must lay out as cleanly.
LANGUAGES = ["en", "es", "fr", "de", "it", "pt"]
# States photographed mid-drag, and the part of the tree the finger holds.
IN_FLIGHT = {"sudoku_dragging": "/numbers/"}
# A 16:9 window and a 3:4 one of the same height.
LANDSCAPE, PORTRAIT = "1280x720", "540x720"


class CheckingTour(screen_tour.Tour):
    """Checks each state the tour would photograph instead of saving it."""

    def __init__(self, player, window, language):
        super().__init__(player, None, window, language)
        self.found = []

    def shot(self, state, settle=0.0):
        if settle:
            self.wait(settle)
        self.states.append(state)
        self.found += [f"{state}: {line}" for line in problems(self.dump(), IN_FLIGHT.get(state))]


def check_scene(scene, options, window, language):
    """The faults of one scene's run, or why it could not run to the end."""
    with contextlib.ExitStack() as stack:
        player = screen_tour.Player(screen_tour.Cleanups(stack), BINARY, "--window", window,
                                    "--device-language", language, *options)
        tour = CheckingTour(player, window, language)
        try:
            tour.wait(0.5)
            scene(tour)
        except Exception as error:  # one scene's failure must not hide the others'
            tour.found.append(f"stopped after {tour.states[-1] if tour.states else 'the start'}: "
                              f"{type(error).__name__}: {error}")
        return [f"{scene.__name__} at {window} in {language}: {line}" for line in tour.found]


class LayoutTest(unittest.TestCase):
    def test_every_screen_at_every_shape_and_language_is_laid_out_cleanly(self):
        screen_tour.pin_environment()
        jobs = [(scene, options, window, language)
                for window in screen_tour.DEFAULT_WINDOWS for language in LANGUAGES
                for scene, options in screen_tour.SCENES]
        with concurrent.futures.ThreadPoolExecutor(max_workers=min(8, os.cpu_count() or 4)) as pool:
            found = [line for lines in pool.map(lambda job: check_scene(*job), jobs) for line in lines]
        self.assertEqual([], sorted(found), "\n" + "\n".join(sorted(found)))

    def test_a_landscape_window_shows_the_menu_as_large_as_a_portrait_one_of_its_height(self):
        def buttons(window):
            with contextlib.ExitStack() as stack:
                player = screen_tour.Player(screen_tour.Cleanups(stack), BINARY, "--window", window)
                player.send("wait 0.5")
                dump = player.dump()
                width, height = (int(v) for v in window.split("x"))
                # Canvas units to the window's pixels: the window's height holds the canvas's.
                scale = height / dump["window"][3]
                return {e["name"]: [round(v * scale, 1) for v in e["rect"]]
                        for e in screen_tour.walk(dump["root"]) if e["visible"] and "interactable" in e}, dump

        wide, wide_dump = buttons(LANDSCAPE)
        tall, tall_dump = buttons(PORTRAIT)
        self.assertEqual(wide_dump["canvas"], tall_dump["canvas"])
        self.assertGreater(len(tall), 5)
        self.assertEqual(wide, tall, "the same buttons, the same size in pixels")


if __name__ == "__main__":
    BINARY = os.path.abspath(sys.argv.pop(1))
    unittest.main()
