"""The real window for the benches: a display to open it on, and where an element of the
automation mode's dump lies in it."""
import json
import os
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))
from xvfb import start_xvfb  # noqa: E402


def window_centre(dump_file, name, window_width, window_height):
    """The centre of the shown element of that name in window pixels (y down), or None."""
    with open(dump_file) as f:
        dump = json.load(f)
    stack = [dump["root"]]
    while stack:
        element = stack.pop()
        if element["name"] == name and element["visible"]:
            x, y, w, h = element["rect"]
            scale = window_width / dump["canvas"][0]
            return round((x + w / 2) * scale), round(window_height - (y + h / 2) * scale)
        stack.extend(element["children"])
    return None


def window_display(screen):
    """An Xvfb of that screen ("WxHxD") for the game's window: the server, the environment
    that runs the game on it without sound, and a function that runs xdotool there and gives
    its output. Exits when Xvfb does not start."""
    started = start_xvfb(screen)
    if started is None:
        sys.exit("Xvfb did not start")
    xvfb, display = started
    env = {**os.environ, "DISPLAY": display, "SDL_AUDIODRIVER": "dummy"}

    def xdotool(*arguments):
        return subprocess.run(["xdotool", *arguments], env=env, capture_output=True, text=True, check=True,
                              timeout=30).stdout

    return xvfb, env, xdotool
