#!/usr/bin/env python3
"""compare_screens.py BEFORE_DIR AFTER_DIR [--diff-dir D] [--exact]

Compares the PNG screenshots of two folders pixel by pixel, file name by
file name. Prints, for each, that it is identical, or how many pixels differ,
the largest difference in any channel and the box holding the differences
(image pixels, top-left origin, inclusive); then the files found on one side
only. With --diff-dir, writes for each differing file a picture of the after
image darkened with the differing pixels in red.

Exit status: 0 when every file is on both sides (and, with --exact, every
pair is identical); 1 otherwise; 2 for a bad command line."""

import argparse
import concurrent.futures
import operator
import os
import pathlib
import struct
import sys
import zlib

sys.dont_write_bytecode = True  # keep the source tree free of caches
sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent / "tests" / "e2e"))
from pngcheck import read_png  # noqa: E402

PNG_SIGNATURE = b"\x89PNG\r\n\x1a\n"
MARK = b"\xff\x00\x00"
# Each channel of the after image at a third, so that red marks stand out.
DARKEN = bytes(value // 3 for value in range(256))


def rgba_rows(path):
    """(width, height, rows of RGBA bytes)."""
    width, height, rows, channels = read_png(path)
    if channels == 4:
        return width, height, rows
    opaque = []
    for row in rows:
        full = bytearray(b"\xff" * (width * 4))
        for c in range(3):
            full[c::4] = row[c::3]
        opaque.append(bytes(full))
    return width, height, opaque


def write_png(path, width, height, rgb_rows):
    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))

    raw = b"".join(b"\x00" + row for row in rgb_rows)
    with open(path, "wb") as f:
        f.write(PNG_SIGNATURE)
        f.write(chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)))
        f.write(chunk(b"IDAT", zlib.compress(raw, 6)))
        f.write(chunk(b"IEND", b""))


def darkened_rgb(row, width):
    rgb = bytearray(width * 3)
    for c in range(3):
        rgb[c::3] = row[c::4]
    return rgb.translate(DARKEN)


def differing_pixels(old, new):
    """The x of every pixel that differs between two RGBA rows."""
    return [x for x, (a, b) in enumerate(zip(memoryview(old).cast("I"), memoryview(new).cast("I"))) if a != b]


def compare_pixels(before_path, after_path, diff_path):
    """A line describing the differences of two readable PNGs; None if the pixels are the same."""
    bw, bh, before = rgba_rows(before_path)
    aw, ah, after = rgba_rows(after_path)
    if (bw, bh) != (aw, ah):
        return f"sizes differ: {bw}x{bh} before, {aw}x{ah} after"
    count, largest = 0, 0
    left, right, top, bottom = aw, -1, ah, -1
    picture = [] if diff_path else None
    for y, (old, new) in enumerate(zip(before, after)):
        marked = darkened_rgb(new, aw) if picture is not None else None
        if old != new:
            xs = differing_pixels(old, new)
            count += len(xs)
            largest = max(largest, max(map(abs, map(operator.sub, old, new))))
            left, right = min(left, xs[0]), max(right, xs[-1])
            top, bottom = min(top, y), y
            for x in xs if marked is not None else ():
                marked[3 * x:3 * x + 3] = MARK
        if picture is not None:
            picture.append(marked)
    if count == 0:
        return None
    if picture is not None:
        write_png(diff_path, aw, ah, picture)
    share = 100 * count / (aw * ah)
    return (f"{count} pixels differ ({share:.2f}%), largest channel difference {largest}, "
            f"box x {left}..{right}, y {top}..{bottom} ({right - left + 1}x{bottom - top + 1})")


def compare_file(before_path, after_path, diff_path):
    """('identical' | 'differs' | 'unreadable', detail)."""
    with open(before_path, "rb") as f:
        before_bytes = f.read()
    with open(after_path, "rb") as f:
        after_bytes = f.read()
    if before_bytes == after_bytes:
        return "identical", ""
    try:
        detail = compare_pixels(before_path, after_path, diff_path)
    except (ValueError, OSError, zlib.error, struct.error, TypeError, IndexError) as error:
        return "unreadable", str(error)
    return ("differs", detail) if detail else ("identical", "same pixels, other bytes")


def png_names(folder):
    return {name for name in os.listdir(folder) if name.lower().endswith(".png")}


def parse_arguments(argv):
    parser = argparse.ArgumentParser(prog="compare_screens.py", description=__doc__.split("\n\n")[1])
    parser.add_argument("before_dir")
    parser.add_argument("after_dir")
    parser.add_argument("--diff-dir", help="where to write a picture of each difference")
    parser.add_argument("--exact", action="store_true", help="fail on any difference too")
    parser.add_argument("--jobs", type=int, default=os.cpu_count() or 4, help="files decoded at once")
    arguments = parser.parse_args(argv)
    for folder in (arguments.before_dir, arguments.after_dir):
        if not os.path.isdir(folder):
            parser.error(f"{folder} is not a folder")
    return arguments


def main(argv):
    arguments = parse_arguments(argv)
    before_names, after_names = png_names(arguments.before_dir), png_names(arguments.after_dir)
    common = sorted(before_names & after_names)
    if arguments.diff_dir:
        os.makedirs(arguments.diff_dir, exist_ok=True)
    with concurrent.futures.ProcessPoolExecutor(max_workers=max(1, arguments.jobs)) as pool:
        results = pool.map(compare_file,
                           [os.path.join(arguments.before_dir, name) for name in common],
                           [os.path.join(arguments.after_dir, name) for name in common],
                           [os.path.join(arguments.diff_dir, name) if arguments.diff_dir else None
                            for name in common])
        tally = {"identical": 0, "differs": 0, "unreadable": 0}
        for name, (verdict, detail) in zip(common, results):
            tally[verdict] += 1
            print(f"{verdict:10} {name}" + (f": {detail}" if detail else ""))
    only_before = sorted(before_names - after_names)
    only_after = sorted(after_names - before_names)
    for name in only_before:
        print(f"{'missing':10} {name}: only in {arguments.before_dir}")
    for name in only_after:
        print(f"{'missing':10} {name}: only in {arguments.after_dir}")
    missing = len(only_before) + len(only_after)
    print(f"{tally['identical']} identical, {tally['differs']} differ, {tally['unreadable']} unreadable, "
          f"{missing} missing on one side")
    failed = missing or tally["unreadable"] or (arguments.exact and tally["differs"])
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
