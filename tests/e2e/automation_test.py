#!/usr/bin/env python3
"""The real program in automation mode: scripts, the interactive driver,
dumps, screenshots and the log."""
import json
import os
import sqlite3
import struct
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(__file__))
from pngcheck import distinct_colours  # noqa: E402

BINARY = os.path.abspath(sys.argv.pop(1) if len(sys.argv) > 1 else "build/zelquor")


def find(element, name):
    """The first element of that name in a dumped tree, depth first."""
    if element is None:
        return None
    if element["name"] == name:
        return element
    for child in element["children"]:
        found = find(child, name)
        if found is not None:
            return found
    return None


def stored(data_dir, key):
    with sqlite3.connect(os.path.join(data_dir, "store.db")) as db:
        row = db.execute("SELECT value FROM prefs WHERE key = ?", (key,)).fetchone()
    return row[0] if row else None


class Run:
    """One run of the program on a fresh data folder."""

    def __init__(self, test, *options):
        self.dir = tempfile.TemporaryDirectory()
        test.addCleanup(self.dir.cleanup)
        self.data = os.path.join(self.dir.name, "data")
        self.options = ["--headless", "--data-dir", self.data, "--seed", "1", *options]

    def path(self, name):
        return os.path.join(self.dir.name, name)

    def script(self, *lines):
        status, out, log = self.raw_script(*(line.encode() for line in lines))
        return status, out.decode(), log.decode()

    def raw_script(self, *lines):
        """A script of any bytes; the output and the log come back as bytes."""
        script = self.path("script.txt")
        with open(script, "wb") as f:
            f.write(b"\n".join(lines) + b"\n")
        # Files named in a script are relative to where the program runs.
        result = subprocess.run([BINARY, *self.options, "--script", script], capture_output=True, timeout=120,
                                cwd=self.dir.name)
        return result.returncode, result.stdout, result.stderr

    def dump(self, name):
        with open(self.path(name)) as f:
            return json.load(f)


class Driver:
    """A program reading its commands from standard input, answering each with "done"."""

    def __init__(self, run):
        self.process = subprocess.Popen([BINARY, *run.options, "--script", "-"], stdin=subprocess.PIPE,
                                        stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True,
                                        cwd=run.dir.name)

    def send(self, command):
        self.process.stdin.write(command + "\n")
        self.process.stdin.flush()
        return self.process.stdout.readline().strip()

    def close(self):
        self.process.stdin.close()
        status = self.process.wait(timeout=60)
        self.process.stdout.close()
        return status


def off_canvas(command, x, y):
    return f"{command}: the point ({x}, {y}) lies off the canvas, which is 1080 × 1920 units"


def bad_size(text):
    return f'resize: the size must be WIDTHxHEIGHT, each side from 100 to 8192 pixels, not "{text}"'


def bad_time(command, longest, text):
    return f'{command}: the time must be from 0 to {longest} seconds, not "{text}"'


# Lines a script must not get through, with the one error line each gets.
# Echoed script text is cut to 80 characters, with control bytes and bytes
# that are not UTF-8 as \xNN.
HOSTILE_LINES = [
    (b"wait 40000000", bad_time("wait", 3600, "40000000")),
    (b"wait 1e9", bad_time("wait", 3600, "1e9")),
    (b"wait 3600.5", bad_time("wait", 3600, "3600.5")),
    (b"wait -5", bad_time("wait", 3600, "-5")),
    (b"wait nan", bad_time("wait", 3600, "nan")),
    (b"wait -inf", bad_time("wait", 3600, "-inf")),
    (b"wait 1e400", bad_time("wait", 3600, "1e400")),
    (b"drag 100 1000 900 1000 1e9", bad_time("drag", 60, "1e9")),
    (b"drag 100 1000 900 1000 -0.5", bad_time("drag", 60, "-0.5")),
    (b"drag 100 1000 900 1000 inf", bad_time("drag", 60, "inf")),
    (b"tap 1e39 1e39", off_canvas("tap", "1e39", "1e39")),
    (b"tap -1 500", off_canvas("tap", "-1", "500")),
    (b"tap nan nan", off_canvas("tap", "nan", "nan")),
    (b"press 500 1e400", off_canvas("press", "500", "1e400")),
    (b"move 1080.5 500", off_canvas("move", "1080.5", "500")),
    (b"release 500 1920.5", off_canvas("release", "500", "1920.5")),
    (b"drag -100 1000 900 1000 0.5", off_canvas("drag", "-100", "1000")),
    (b"drag 100 1000 900 -inf 0.5", off_canvas("drag", "900", "-inf")),
    (b"fly \x07\x1b[2J\xff\xc0\xaf away",
     'cannot do "fly \\x07\\x1B[2J\\xFF\\xC0\\xAF away": see the README for the commands'),
    (b"tap back\\slash\xc2\x85", 'tap: no shown element named "back\\\\slash\\xC2\\x85"'),
    (("tap " + "名" * 100).encode(), 'tap: no shown element named "' + "名" * 80 + '…"'),
    (b"x" * 2**20, 'cannot do a line longer than 4096 bytes: "' + "x" * 80 + '…"'),
    (b"resize 50x50", bad_size("50x50")),
    (b"resize 960x99999999999", bad_size("960x99999999999")),
    (b"resize 960*540", bad_size("960*540")),
    (b"resize -960x540", bad_size("-960x540")),
]


class Automation(unittest.TestCase):
    def test_dump_describes_the_main_menu(self):
        run = Run(self)
        status, _, _ = run.script("wait 0.5", "dump menu.json")
        self.assertEqual(status, 0)
        dump = run.dump("menu.json")
        self.assertEqual(dump["screen"], "Inicio")
        self.assertEqual(dump["canvas"], [1080, 1920])
        self.assertEqual(dump["timeScale"], 1)
        easy = find(dump["root"], "botonEasy")
        self.assertEqual(easy["picture"], "botoneasy_en")
        self.assertTrue(easy["visible"])
        self.assertTrue(easy["interactable"])
        self.assertEqual(len(easy["rect"]), 4)
        self.assertIn("Botones", dump["root"]["behaviours"])
        self.assertEqual([e["name"] for e in dump["persistent"]], ["GameManager"])
        self.assertEqual(dump["persistent"][0]["behaviours"], ["GameManager"])
        self.assertIsNotNone(find(dump["overlay"], "AdBanner"))

    def test_window_shape_and_device_language(self):
        run = Run(self, "--window", "600x800", "--device-language", "de_DE.UTF-8")
        run.script("dump menu.json")
        dump = run.dump("menu.json")
        self.assertEqual(dump["canvas"], [1080, 1440])
        self.assertEqual(find(dump["root"], "titulo")["picture"], "titulo_de")

    def test_resize_lays_the_screen_out_for_the_new_window(self):
        run = Run(self)
        status, _, _ = run.script("dump portrait.json", "resize 960x540", "dump landscape.json",
                                  "screenshot landscape.png")
        self.assertEqual(status, 0)
        portrait, landscape = run.dump("portrait.json"), run.dump("landscape.json")
        self.assertEqual(portrait["canvas"], [1080, 1920])
        self.assertEqual(landscape["canvas"], [1080, 1440])
        # The menu's buttons keep to the play area's top, which came down.
        top = lambda dump: find(dump["root"], "botonEasy")["rect"][1]
        self.assertLess(top(landscape), top(portrait))
        with open(run.path("landscape.png"), "rb") as f:
            header = f.read(24)
        self.assertEqual(struct.unpack(">II", header[16:24]), (960, 540))

    def test_interactive_driver_reads_each_dump_before_the_next_command(self):
        run = Run(self)
        driver = Driver(run)
        self.assertEqual(driver.send("dump before.json"), "done")
        before = run.dump("before.json")
        self.assertIsNone(stored(run.data, "nivel"))
        self.assertEqual(driver.send("tap botonEasy"), "done")
        self.assertEqual(driver.send("wait 0.1"), "done")
        self.assertEqual(stored(run.data, "nivel"), 1)
        self.assertEqual(driver.send("dump after.json"), "done")
        self.assertGreater(run.dump("after.json")["gameTime"], before["gameTime"])
        self.assertEqual(driver.close(), 0)

    def test_tap_by_position_and_drag(self):
        run = Run(self)
        run.script("dump menu.json")
        x, y, w, h = find(run.dump("menu.json")["root"], "botonHard")["rect"]
        status, _, _ = run.script(f"tap {x + w / 2} {y + h / 2}", "drag 100 1000 900 1000 0.5", "wait 0.1")
        self.assertEqual(status, 0)
        self.assertEqual(stored(run.data, "nivel"), 3)

    def test_command_that_cannot_be_done_fails_the_run_but_the_rest_goes_on(self):
        run = Run(self)
        status, _, log = run.script("tap nowhere", "# a comment", "", "fly away", "wait two", "dump later.json")
        self.assertEqual(status, 1)
        self.assertIn('E tap: no shown element named "nowhere"', log)
        self.assertIn('E cannot do "fly away"', log)
        self.assertIn('E cannot do "wait two"', log)
        self.assertTrue(os.path.exists(run.path("later.json")))

    def test_hostile_lines_are_refused_and_the_next_command_runs(self):
        start = Run(self)
        start.script("dump start.json")
        start_time = start.dump("start.json")["gameTime"]
        for line, error in HOSTILE_LINES:
            with self.subTest(line=line[:40]):
                run = Run(self)
                status, _, log = run.raw_script(line, b"dump after.json")
                self.assertEqual(status, 1)
                errors = [entry[2:] for entry in log.decode("utf-8").splitlines() if entry.startswith("E ")]
                self.assertEqual(errors, [error])
                # Not a frame ran for the refused line, and the dump after it was written.
                self.assertEqual(run.dump("after.json")["gameTime"], start_time)

    def test_longest_wait_and_drag_run_every_frame(self):
        run = Run(self)
        status, _, _ = run.script("dump start.json", "wait 3600", "dump waited.json", "drag 0 0 1080 1920 60",
                                  "dump dragged.json")
        self.assertEqual(status, 0)
        start, waited, dragged = (run.dump(name)["gameTime"] for name in ("start.json", "waited.json", "dragged.json"))
        self.assertAlmostEqual(waited - start, 3600, delta=1e-4)
        # The press and the release take a frame each around the moves.
        self.assertAlmostEqual(dragged - waited, 60 + 2 / 60, delta=1e-4)

    def test_stored_text_that_is_not_utf8_is_dumped_as_json_and_drawn_repaired(self):
        run = Run(self)
        run.script("wait 0.1")  # the first start makes the store
        stored_bytes = b"01:2\xe9.4\xff overlong \xc0\xaf surrogate \xed\xa0\x80 too high \xf4\x90\x80\x80 cut \xe2\x82"
        with sqlite3.connect(os.path.join(run.data, "store.db")) as db:
            db.execute("INSERT OR REPLACE INTO prefs VALUES ('txttime1', 'string', CAST(? AS TEXT))", (stored_bytes,))
        db.close()
        status, _, log = run.raw_script(b"tap botonRecords", b"wait 0.3", b"dump records.json", b"screenshot one.png",
                                        b"wait 0.1", b"screenshot two.png")
        self.assertEqual(status, 0)
        with open(run.path("records.json"), "rb") as f:
            dump = json.loads(f.read().decode("utf-8"))
        self.assertEqual(dump["screen"], "Records")
        shown = stored_bytes.decode("utf-8", "replace")
        self.assertEqual(find(dump["root"], "TimeEasy")["text"], shown)
        # Pango never saw the bad bytes, so it wrote no warning of its own; the
        # renderer named the text once, though it drew it twice.
        lines = log.decode("utf-8").splitlines()
        self.assertTrue(all(line[:2] in ("I ", "E ") for line in lines), lines)
        escaped = r"01:2\xE9.4\xFF overlong \xC0\xAF surrogate \xED\xA0\x80 too high \xF4\x90\x80\x80 cut \xE2\x82"
        self.assertEqual(lines.count(f'E Text with bytes that are not UTF-8, drawn with U+FFFD: "{escaped}"'), 1, lines)

    def test_a_store_in_a_folder_that_cannot_be_written_shows_what_it_holds(self):
        run = Run(self)
        run.script("wait 0.1")  # the first start makes the store
        with sqlite3.connect(os.path.join(run.data, "store.db")) as db:
            db.execute("INSERT OR REPLACE INTO prefs VALUES ('txttime1', 'string', '00:42.000')")
        db.close()
        stored = open(os.path.join(run.data, "store.db"), "rb").read()
        reason = self.make_read_only(run.data)
        if reason is not None:
            print(f"skipped the read-only store: {reason}")
            return
        status, _, log = run.script("tap botonRecords", "wait 0.3", "dump records.json")
        self.assertEqual(status, 0, log)
        self.assertEqual(find(run.dump("records.json")["root"], "TimeEasy")["text"], "00:42.000")
        store = os.path.join(run.data, "store.db")
        self.assertIn(f"E Cannot change {store} (", log)
        self.assertIn("); this run starts from what it holds and keeps changes in memory only", log)
        self.assertEqual(open(store, "rb").read(), stored, "the store is left as it was")

    def make_read_only(self, folder):
        """Makes the folder really read-only for this process: a read-only bind mount where
        this process may mount, else no write permission, which only root ignores. The reason
        when neither can be had."""
        if os.geteuid() != 0:
            os.chmod(folder, 0o555)
            self.addCleanup(os.chmod, folder, 0o755)
            return None
        mounted = subprocess.run(["mount", "--bind", folder, folder], capture_output=True, text=True)
        if mounted.returncode != 0:
            return "this machine lets root bypass permissions and refuses a bind mount: " + mounted.stderr.strip()
        self.addCleanup(subprocess.run, ["umount", folder], capture_output=True)
        remounted = subprocess.run(["mount", "-o", "remount,bind,ro", folder], capture_output=True, text=True)
        if remounted.returncode != 0:
            return "the bind mount cannot be made read-only: " + remounted.stderr.strip()
        return None

    def test_back_key_on_the_main_menu_quits(self):
        run = Run(self)
        status, _, _ = run.script("back", "dump never.json")
        self.assertEqual(status, 0)
        self.assertFalse(os.path.exists(run.path("never.json")))

    def test_log_lines_go_to_standard_error(self):
        run = Run(self, "--device-language", "fr")
        _, out, log = run.script("wait 0.1")
        self.assertEqual(out, "")
        lines = log.splitlines()
        self.assertEqual(lines[:3], ["I Nuevo Idioma: fr", "I Nuevo Sonido: on", "I Animaciones: off"])
        self.assertTrue(all(line[:2] in ("I ", "E ") for line in lines))

    def test_same_seed_same_run(self):
        first, second = Run(self), Run(self)
        for run in (first, second):
            run.script("tap botonMarcadores", "wait 1.5", "dump end.json")
        self.assertEqual(first.dump("end.json"), second.dump("end.json"))

    def test_leaderboards_view_opens_over_the_menu_and_closes_with_back(self):
        run = Run(self)
        status, _, _ = run.script("tap botonMarcadores", "dump open.json", "back", "dump closed.json")
        self.assertEqual(status, 0)
        self.assertIsNotNone(find(run.dump("open.json")["overlay"], "LeaderboardsView"))
        closed = run.dump("closed.json")
        self.assertIsNone(find(closed["overlay"], "LeaderboardsView"))
        self.assertEqual(closed["screen"], "Inicio")

    def test_screenshot_shows_the_menu(self):
        run = Run(self)
        status, _, _ = run.script("wait 0.2", "screenshot menu.png")
        self.assertEqual(status, 0)
        width, height, colours = distinct_colours(run.path("menu.png"))
        self.assertEqual((width, height), (540, 960))
        self.assertGreater(colours, 100)

    def test_a_script_that_cannot_be_read_ends_the_run_with_one_error_line(self):
        with tempfile.TemporaryDirectory() as work:
            cases = [(work, "it is a folder"),
                     (os.path.join(work, "missing.txt"), "No such file or directory"),
                     # Opens, then fails its first read.
                     ("/proc/self/mem", "Input/output error")]
            for path, reason in cases:
                if path.startswith("/proc") and not os.path.exists(path):
                    print(f"skipped {path}: not on this machine")
                    continue
                result = subprocess.run([BINARY, "--headless", "--data-dir", os.path.join(work, "data"), "--script",
                                         path], capture_output=True, text=True, timeout=30)
                self.assertEqual(result.returncode, 1, path)
                errors = [line for line in result.stderr.splitlines() if line.startswith("E ")]
                self.assertEqual(errors, [f'E Cannot read the script "{path}": {reason}'], path)

    def test_bad_command_line_explains_itself(self):
        for options in (["--window", "12"], ["--ads", "sometimes"], ["--headless"], ["--fast"]):
            result = subprocess.run([BINARY, *options], capture_output=True, text=True, timeout=30)
            self.assertEqual(result.returncode, 2, options)
            self.assertIn("usage: zelquor", result.stderr)


if __name__ == "__main__":
    unittest.main()
