"""A player for the program's automation mode: it sends one command at a
time, reads the dumps, and can clear a memory board pair by pair, since the
faces of the cards are in the dumps."""
import json
import os
import sqlite3
import subprocess
import tempfile


# The store's table as the game creates it (src/platform/local/SqlitePrefs.h).
PREFS_SCHEMA = ("CREATE TABLE IF NOT EXISTS prefs ("
                " key TEXT PRIMARY KEY NOT NULL,"
                " type TEXT NOT NULL CHECK (type IN ('int', 'float', 'string')),"
                " value NOT NULL"
                ") WITHOUT ROWID")


def seed_store(data_dir, rows):
    """Writes a store as the game keeps it (WAL, the game's schema) before a run;
    rows are (key, type, value)."""
    os.makedirs(data_dir, exist_ok=True)
    db = sqlite3.connect(os.path.join(data_dir, "store.db"))
    try:
        db.execute("PRAGMA journal_mode=WAL")
        db.execute(PREFS_SCHEMA)
        db.executemany("INSERT INTO prefs (key, type, value) VALUES (?, ?, ?)", rows)
        db.commit()
    finally:
        db.close()


def stored_row(data_dir, key):
    """(type, value) of a key as the store holds it, or None."""
    db = sqlite3.connect(os.path.join(data_dir, "store.db"))
    try:
        row = db.execute("SELECT type, value FROM prefs WHERE key = ?", (key,)).fetchone()
    finally:
        db.close()
    return tuple(row) if row else None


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

    def __init__(self, test, binary, *options, store=(), data=None):
        """store: rows (key, type, value) the store holds before the game starts; data: a data
        folder to share with another player, instead of one of its own."""
        self.dir = tempfile.TemporaryDirectory()
        test.addCleanup(self.dir.cleanup)
        self.data = data or os.path.join(self.dir.name, "data")
        if store:
            seed_store(self.data, store)
        self.log_path = os.path.join(self.dir.name, "log.txt")
        with open(self.log_path, "w") as log:
            self.process = subprocess.Popen(
                [binary, "--headless", "--data-dir", self.data, "--seed", "5", *options, "--script", "-"],
                stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=log, text=True, cwd=self.dir.name)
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

    def screen(self):
        return self.dump()["screen"]

    def label(self, name):
        """The first text on the element of that name or under it."""
        element = named(self.dump(), name)
        return next(e["text"] for e in walk(element) if "text" in e)

    def go(self, command, screen=None):
        """A command, a moment for a screen to load, and the screen it leads to."""
        self.send(command)
        self.send("wait 0.2")
        shown = self.screen()
        if screen is not None and shown != screen:
            raise AssertionError(f"{command!r} led to {shown!r}, not {screen!r}")
        return shown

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

    def log(self):
        """What the game has logged so far."""
        with open(self.log_path) as f:
            return f.read()

    def stored(self, key):
        with sqlite3.connect(os.path.join(self.data, "store.db")) as db:
            row = db.execute("SELECT value FROM prefs WHERE key = ?", (key,)).fetchone()
        return row[0] if row else None

    def leaderboard(self, board):
        with sqlite3.connect(os.path.join(self.data, "scores.db")) as db:
            return [row[0] for row in db.execute("SELECT value FROM scores WHERE leaderboard = ? ORDER BY id",
                                                 (board,))]

    def close(self):
        try:
            self.process.stdin.close()
        except BrokenPipeError:
            pass  # the game has quit already
        self.process.wait(timeout=60)
        self.process.stdout.close()
