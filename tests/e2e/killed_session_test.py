#!/usr/bin/env python3
"""The real program killed with SIGKILL at random moments of a scripted session
(an easy game won, a ladder level won, a ladder level lost by time-out): the
store it leaves must open, pass SQLite's check, and hold only records that a
clean run of the same session holds at some point, never half of a change.

The kill moments come from a seeded generator; the seed is printed, and
ZELQUOR_KILL_SEED=N repeats it."""
import concurrent.futures
import glob
import math
import os
import random
import shutil
import signal
import sqlite3
import struct
import subprocess
import sys
import tempfile
import time
import unittest

sys.path.insert(0, os.path.dirname(__file__))
from driver import Player, named, seed_store  # noqa: E402

BINARY = os.path.abspath(sys.argv.pop(1) if len(sys.argv) > 1 else "build/zelquor")

KILLS = 50
PARALLEL = max(2, min(8, os.cpu_count() or 2))
OPTIONS = ("--ads", "never")  # no interstitial: the session is the same on every run

# Records a player already has, so that a kill can leave old and new mixed.
EARLIER_RECORDS = [
    ("idioma", "string", "en"), ("sonido", "string", "on"), ("animaciones", "string", "off"),
    ("time1", "float", 99.5), ("txttime1", "string", "01:39.500"),
    ("time2", "float", 123.25), ("txttime2", "string", "02:03.250"),
    ("scorearcade", "int", 20), ("levelarcade", "int", 1),
    ("Memory Puzzle Level", "int", 0), ("Memory Puzzle Score", "int", 0),
    ("numpartidas", "int", 4),
]
STARTS = {"a fresh store": [], "earlier records": EARLIER_RECORDS}

TIMES = [(f"time{n}", f"txttime{n}") for n in range(1, 5)]
LADDER = ("Memory Puzzle Level", "Memory Puzzle Score")
BEST_LADDER = ("scorearcade", "levelarcade")
# Everything a won or lost level leaves behind, which the game writes as one change.
RESULTS = (*(key for pair in TIMES for key in pair), *LADDER, *BEST_LADDER, "numpartidas")


def single(x):
    """x rounded to single precision, as the game's float arithmetic rounds each step."""
    return struct.unpack("f", struct.pack("f", x))[0]


def clock_text(seconds):
    """The count-up clock's text (mm:ss.mmm) of a time, computed in single precision."""
    minutes = math.floor(single(seconds / 60))
    rest = single(seconds - single(minutes * 60))
    whole = math.floor(rest)
    milliseconds = math.floor(single(single(rest - whole) * 1000))
    return f"{minutes:02d}:{whole:02d}.{milliseconds:03d}"


def read_store(data_dir):
    """{key: (type, value)}; a store the game never created reads as empty."""
    path = os.path.join(data_dir, "store.db")
    if not os.path.exists(path):
        return {}
    db = sqlite3.connect(path)
    try:
        if db.execute("SELECT 1 FROM sqlite_master WHERE name = 'prefs'").fetchone() is None:
            return {}
        return {key: (kind, value) for key, kind, value in db.execute("SELECT key, type, value FROM prefs")}
    finally:
        db.close()


def integrity(data_dir):
    path = os.path.join(data_dir, "store.db")
    if not os.path.exists(path):
        return "ok"
    db = sqlite3.connect(path)
    try:
        return db.execute("PRAGMA integrity_check").fetchone()[0]
    finally:
        db.close()


def group(store, keys):
    return tuple(store.get(key) for key in keys)


def inconsistencies(store):
    """What a store says that no moment of any run may say."""
    faults = []
    for time_key, text_key in TIMES:
        best, text = store.get(time_key), store.get(text_key)
        if (best is None) != (text is None):
            faults.append(f"{time_key} {best} without {text_key} {text}" if text is None
                          else f"{text_key} {text} without {time_key}")
        elif best is not None and (best[0] != "float" or text != ("string", clock_text(best[1]))):
            faults.append(f"{time_key} {best} is not {text_key} {text}")
    if (store.get("scorearcade") is None) != (store.get("levelarcade") is None):
        faults.append(f"scorearcade {store.get('scorearcade')} with levelarcade {store.get('levelarcade')}")
    return faults


class Recorder(Player):
    """An interactive clean run that keeps each command and the store after it."""

    def __init__(self, test, store):
        super().__init__(test, BINARY, *OPTIONS, store=store)
        self.commands, self.states = [], [{key: (kind, value) for key, kind, value in store}]

    def send(self, command):
        super().send(command)
        if not command.startswith("dump "):
            self.commands.append(command)
            self.states.append(read_store(self.data))


def play_session(test, start):
    """The session, played once with a perfect memory: its commands and every store it passed through."""
    p = Recorder(test, start)
    p.send("wait 0.2")
    p.go("tap botonEasy", "Memory game")
    p.send("wait 2")
    p.clear_board()
    test.assertTrue(named(p.dump(), "endPanel")["visible"], "the easy game is won")
    p.go("tap botonBack", "Inicio")
    p.go("tap botonExtra", "Memory game levels")
    p.send("tap botonStart")
    p.send("wait 2")
    p.clear_board()
    test.assertEqual(named(p.dump(), "txtTime")["text"], "Level Completed!!")
    p.go("tap newGameButton", "Memory game levels")
    p.send("tap botonStart")
    p.send("wait 2")
    p.tap_centre(next(iter(p.cards().values()))[0])  # the countdown starts with the first card
    p.send("wait 62")
    test.assertEqual(named(p.dump(), "txtTime")["text"], "Time's Up")
    p.go("tap botonPlayAgain", "Memory game levels")
    p.close()
    return p.commands, p.states


def run_session(binary, start, script, kill):
    """The session replayed from a script file on a fresh copy of the starting store, in a
    worker process of its own (it watches the store's write-ahead log closely).

    kill: None lets it run to its end; ("moment", s) kills it s seconds after its start;
    ("write", n) kills it at the n-th change of the log, while SQLite writes. A run that
    ends before its kill is repeated with the moment halved, so that every kill is one.
    Returns what it left: {"status", "seconds", "writes", "store", "integrity", "reopened"}."""
    for _ in range(12):
        folder = tempfile.mkdtemp(prefix="killed-")
        try:
            outcome = run_once(binary, start, script, kill, folder)
            if outcome is not None:
                return outcome
        finally:
            shutil.rmtree(folder, ignore_errors=True)
        kill = (kill[0], kill[1] / 2 if kill[0] == "moment" else max(1, kill[1] // 2))
    raise AssertionError(f"the session always ended before its kill {kill}")


def run_once(binary, start, script, kill, folder):
    """One try of run_session in that folder; None when the game ended before its kill."""
    data = os.path.join(folder, "data")
    if start:
        seed_store(data, start)
    command = [binary, "--headless", "--data-dir", data, "--seed", "5", *OPTIONS]
    began = time.monotonic()
    game = subprocess.Popen([*command, "--script", script], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                            cwd=folder)
    if kill is not None and kill[0] == "moment":
        time.sleep(kill[1])
        writes = None
    else:
        writes = watch_log(game, os.path.join(data, "store.db-wal"), kill[1] if kill else None)
    if kill is not None:
        if game.poll() is not None:
            return None
        game.send_signal(signal.SIGKILL)
    status = game.wait(timeout=120)
    seconds = time.monotonic() - began
    check = integrity(data)
    store = read_store(data)
    reopen = os.path.join(folder, "reopen.txt")
    with open(reopen, "w") as f:
        f.write("wait 0.1\n")
    again = subprocess.run([*command, "--script", reopen], capture_output=True, timeout=60, cwd=folder).returncode
    return {"status": status, "seconds": seconds, "writes": writes, "store": store, "integrity": check,
            "reopened": (again, [os.path.basename(f) for f in glob.glob(os.path.join(data, "*.corrupt-*"))])}


def watch_log(game, log, stop_at):
    """Counts the changes of the log file while the game runs, up to stop_at."""
    changes, last = 0, None
    while game.poll() is None:
        try:
            info = os.stat(log)
            seen = (info.st_size, info.st_mtime_ns)
        except FileNotFoundError:
            seen = None
        if seen != last:
            last = seen
            changes += 1
            if changes == stop_at:
                break
    return changes


class KilledMidSession(unittest.TestCase):
    def test_records_are_never_torn(self):
        seed = int(os.environ.get("ZELQUOR_KILL_SEED") or random.SystemRandom().randrange(2**32))
        print(f"kill seed {seed} (ZELQUOR_KILL_SEED={seed} repeats it), {KILLS} kills, {PARALLEL} at a time",
              file=sys.stderr)
        draw = random.Random(seed)
        work = tempfile.TemporaryDirectory()
        self.addCleanup(work.cleanup)

        sessions = {}
        for label, start in STARTS.items():
            commands, states = play_session(self, start)
            for state in states:
                self.assertEqual(inconsistencies(state), [], f"a clean run from {label}")
            self.assert_the_session_did_what_it_says(label, states)
            script = os.path.join(work.name, f"{len(sessions)}.txt")
            with open(script, "w") as f:
                f.write("\n".join(commands) + "\n")
            sessions[label] = (start, script, states)

        with concurrent.futures.ProcessPoolExecutor(PARALLEL) as pool:
            lengths = self.replay_unkilled(pool, sessions)
            # Half the kills at any moment of the session, half while the store is being written.
            plan = []
            for label in STARTS:
                seconds, writes = lengths[label]
                for n in range(KILLS // len(STARTS)):
                    plan.append((label, ("moment", draw.uniform(0, seconds)) if n % 2 == 0
                                 else ("write", draw.randint(1, writes))))
            futures = [pool.submit(run_session, BINARY, sessions[label][0], sessions[label][1], kill)
                       for label, kill in plan]
            outcomes = [future.result() for future in futures]

        for (label, kill), outcome in zip(plan, outcomes):
            with self.subTest(start=label, kill=kill):
                self.assertEqual(outcome["integrity"], "ok")
                store = outcome["store"]
                self.assertEqual(inconsistencies(store), [])
                legal = sessions[label][2]
                for keys in (LADDER, BEST_LADDER, *TIMES, RESULTS):
                    found = group(store, keys)
                    if found not in {group(state, keys) for state in legal}:
                        shown = {key: value for key, value in zip(keys, found) if value is not None}
                        self.fail(f"{shown} never occurs in a clean run")
                self.assertEqual(outcome["reopened"], (0, []), "the game opens the store it left as it is")
        for label in STARTS:
            seen = {group(outcome["store"], RESULTS) for (start, _), outcome in zip(plan, outcomes) if start == label}
            print(f"{label}: the kills left {len(seen)} different sets of records", file=sys.stderr)
            self.assertGreater(len(seen), 1, f"every kill from {label} fell at the same point of the session")

    def assert_the_session_did_what_it_says(self, label, states):
        first, last = states[0], states[-1]
        self.assertLess(last["time1"][1], first.get("time1", ("float", math.inf))[1], f"{label}: a new easy record")
        self.assertGreater(last["scorearcade"][1], first.get("scorearcade", ("int", 0))[1],
                           f"{label}: a new ladder record")
        self.assertIn(("int", 1), {state.get("Memory Puzzle Level") for state in states}, f"{label}: a level won")
        self.assertEqual(group(last, LADDER), (("int", 0), ("int", 0)), f"{label}: the lost ladder starts again")

    def replay_unkilled(self, pool, sessions):
        """Each script replayed to its end, as many at once as the kills will run: it must end as
        the interactive run did, and it gives the session's length under that load, in seconds
        and in changes of the store's log."""
        labels = [label for label in sessions for _ in range(PARALLEL // 2)]
        futures = [pool.submit(run_session, BINARY, sessions[label][0], sessions[label][1], None) for label in labels]
        lengths = {}
        for label, future in zip(labels, futures):
            outcome = future.result()
            self.assertEqual(outcome["status"], 0, label)
            self.assertEqual(outcome["store"], sessions[label][2][-1],
                             f"{label}: the script replays the interactive run")
            seconds, writes = lengths.get(label, (math.inf, math.inf))
            lengths[label] = (min(seconds, outcome["seconds"]), min(writes, outcome["writes"]))
        return lengths


if __name__ == "__main__":
    unittest.main()
