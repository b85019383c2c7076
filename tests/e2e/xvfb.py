"""A private X display for a real window: Xvfb picks a free display number
and tells it through a pipe."""
import os
import subprocess


def start_xvfb(screen="1024x1024x24", options=()):
    """The Xvfb process and its display (":N"), or None when it did not start."""
    read, write = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", screen, "-nolisten", "tcp", *options],
                            pass_fds=(write,), stderr=subprocess.DEVNULL)
    os.close(write)
    with os.fdopen(read) as pipe:
        number = pipe.readline().strip()
    if not number:
        xvfb.kill()
        xvfb.wait()
        return None
    return xvfb, ":" + number
