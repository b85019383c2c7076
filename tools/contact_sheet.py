#!/usr/bin/env python3
"""contact_sheet.py SHOTS_DIR OUT.png [--thumb-height N]

Composes the screenshots of a screen tour, <state>_<W>x<H>_<lang>.png, into
one PNG: a row per state, a column per window shape and language, shapes
tallest first. Every thumbnail has the same height and keeps its aspect; a
shot that is not there shows as an empty cell marked "missing".

Rows follow the order the tour took the states in: screen_tour.py records,
in SHOTS_DIR/tour.json, each scene's states in the order it shot them and the
languages in the order they were asked for. States that record does not name
follow, by the time their first file was written, then by name; languages it
does not name follow in alphabetical order."""

import argparse
import concurrent.futures
import json
import math
import os
import re
import sys
from dataclasses import dataclass

try:
    from PIL import Image, ImageDraw, ImageFont
except ImportError:  # the tour reads and writes its record here without drawing
    Image = ImageDraw = ImageFont = None

MANIFEST = "tour.json"
SHOT_NAME = re.compile(r"(?P<state>.+?)_(?P<width>[1-9][0-9]*)x(?P<height>[1-9][0-9]*)_(?P<language>[A-Za-z_.@0-9-]+)\.png")
FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"
FONT_SIZE = 16
DEFAULT_THUMB_HEIGHT = 240
MARGIN = 12
GAP = 8
SHAPE_GAP = 24  # between the columns of one shape and the next, to group them
BACKGROUND = (128, 128, 128)
INK = (16, 16, 16)
MISSING_FILL = (100, 100, 100)
MISSING_INK = (232, 232, 232)
# zlib's level 9 takes four times as long as 6 on a full tour's sheet and
# saves only 2% of its 10 MB.
COMPRESS_LEVEL = 6


@dataclass(frozen=True)
class Shot:
    state: str
    width: int
    height: int
    language: str

    @property
    def window(self):
        return f"{self.width}x{self.height}"


@dataclass(frozen=True)
class Layout:
    """Where everything goes: size (w, h), and boxes as (left, top, right, bottom)."""
    size: tuple
    headers: list   # (box, text) over each column
    labels: list    # (box, text) left of each row
    cells: dict     # (state, window, language) -> box


def parse_shot_name(name):
    """The Shot a file name describes, or None for any other file."""
    match = SHOT_NAME.fullmatch(name)
    if not match:
        return None
    return Shot(match["state"], int(match["width"]), int(match["height"]), match["language"])


def window_size(window):
    width, height = window.split("x")
    return int(width), int(height)


def tallest_first(windows):
    """Window shapes by height over width, tallest first; the same shape
    larger first."""
    def key(window):
        width, height = window_size(window)
        return (-height / width, -height)
    return sorted(dict.fromkeys(windows), key=key)


def merged_order(runs):
    """One order for the states that several runs of a scene took: a state
    that earlier runs did not take goes just before the state that follows
    it in its run, after what earlier runs put there."""
    order = []
    for run in runs:
        for k, state in enumerate(run):
            if state in order:
                continue
            following = next((later for later in run[k + 1:] if later in order), None)
            order.insert(len(order) if following is None else order.index(following), state)
    return order


def read_manifest(shots_dir):
    """(scenes as [(name, states)], languages) as the last tours recorded them."""
    path = os.path.join(shots_dir, MANIFEST)
    if not os.path.exists(path):
        return [], []
    with open(path, encoding="utf-8") as f:
        record = json.load(f)
    return [(name, states) for name, states in record["scenes"]], record["languages"]


def write_manifest(shots_dir, scenes, languages, scene_order):
    """Records what a tour took, keeping the record of scenes it did not run;
    scenes: [(name, states)], written in scene_order (names), others last."""
    old_scenes, old_languages = read_manifest(shots_dir)
    taken = dict(old_scenes) | dict(scenes)
    rank = {name: k for k, name in enumerate(scene_order)}
    names = sorted(taken, key=lambda name: (rank.get(name, len(rank)), name))
    record = {"scenes": [[name, taken[name]] for name in names],
              "languages": list(dict.fromkeys([*languages, *old_languages]))}
    with open(os.path.join(shots_dir, MANIFEST), "w", encoding="utf-8") as f:
        json.dump(record, f, indent=1)
        f.write("\n")


def shots_in(shots_dir):
    """{Shot: modification time in ns} of every screenshot in a folder."""
    found = {}
    for entry in os.scandir(shots_dir):
        shot = parse_shot_name(entry.name)
        if shot and entry.is_file():
            found[shot] = entry.stat().st_mtime_ns
    return found


def sheet_order(found, manifest_states, manifest_languages):
    """(states, windows, languages) for the sheet of the shots found
    ({Shot: mtime}): the recorded order first, then the rest as the opening
    of this file says."""
    first_written = {}
    for shot, mtime in found.items():
        first_written[shot.state] = min(mtime, first_written.get(shot.state, mtime))
    recorded = [s for s in dict.fromkeys(manifest_states) if s in first_written]
    others = sorted(set(first_written) - set(recorded), key=lambda s: (first_written[s], s))
    languages = {shot.language for shot in found}
    known = [language for language in dict.fromkeys(manifest_languages) if language in languages]
    return (recorded + others,
            tallest_first(shot.window for shot in found),
            known + sorted(languages - set(known)))


def column_header(window, language):
    width, height = window_size(window)
    return f"{width}\u00d7{height} {language}"


def layout(states, windows, languages, thumb_height, text_width):
    """The sheet's layout; text_width(text) is the width a label takes."""
    def text_box(text):
        return math.ceil(text_width(text)) + GAP

    label_width = max(map(text_box, states), default=0)
    header_height = FONT_SIZE + 2 * GAP
    tops = [MARGIN + header_height + row * (thumb_height + GAP) for row in range(len(states))]
    labels = [((MARGIN, top, MARGIN + label_width, top + thumb_height), state) for state, top in zip(states, tops)]
    headers, cells = [], {}
    right = MARGIN + label_width
    for window in windows:
        width, height = window_size(window)
        for k, language in enumerate(languages):
            left = right + (GAP if k else SHAPE_GAP)
            header = column_header(window, language)
            right = left + max(round(thumb_height * width / height), text_box(header))
            headers.append(((left, MARGIN, right, MARGIN + header_height), header))
            for state, top in zip(states, tops):
                cells[(state, window, language)] = (left, top, right, top + thumb_height)
    bottom = tops[-1] + thumb_height if tops else MARGIN + header_height
    return Layout((right + MARGIN, bottom + MARGIN), headers, labels, cells)


def thumbnail(path, box):
    """The picture at path scaled to fit box, keeping its aspect."""
    with Image.open(path) as picture:
        picture = picture.convert("RGB")
    left, top, right, bottom = box
    scale = min((right - left) / picture.width, (bottom - top) / picture.height)
    size = (max(1, round(picture.width * scale)), max(1, round(picture.height * scale)))
    return picture.resize(size, Image.Resampling.LANCZOS)


def centre(box):
    left, top, right, bottom = box
    return (left + right) / 2, (top + bottom) / 2


def draw_sheet(shots_dir, states, windows, languages, thumb_height=DEFAULT_THUMB_HEIGHT):
    """The sheet as an image; shots_dir/<state>_<window>_<language>.png fills each cell."""
    if Image is None:
        sys.exit("contact_sheet.py: drawing the sheet needs Pillow (Debian: python3-pil)")
    font = ImageFont.truetype(FONT, FONT_SIZE)
    plan = layout(states, windows, languages, thumb_height, font.getlength)
    sheet = Image.new("RGB", plan.size, BACKGROUND)
    draw = ImageDraw.Draw(sheet)
    for box, text in plan.headers:
        draw.text(centre(box), text, fill=INK, font=font, anchor="mm")
    for (left, top, _, bottom), text in plan.labels:
        draw.text((left, (top + bottom) / 2), text, fill=INK, font=font, anchor="lm")
    paths = {cell: os.path.join(shots_dir, "{}_{}_{}.png".format(*cell)) for cell in plan.cells}
    present = {cell: path for cell, path in paths.items() if os.path.exists(path)}
    for cell, box in plan.cells.items():
        if cell not in present:
            draw.rectangle(box, fill=MISSING_FILL)
            draw.text(centre(box), "missing", fill=MISSING_INK, font=font, anchor="mm")
    # Decoding the shots takes most of the time, and Pillow decodes outside the GIL.
    with concurrent.futures.ThreadPoolExecutor() as pool:
        pictures = pool.map(lambda cell: thumbnail(present[cell], plan.cells[cell]), present)
        for cell, picture in zip(present, pictures):
            x, y = centre(plan.cells[cell])
            sheet.paste(picture, (round(x - picture.width / 2), round(y - picture.height / 2)))
    return sheet


def write_sheet(shots_dir, out_path, states, windows, languages, thumb_height=DEFAULT_THUMB_HEIGHT):
    """Writes the sheet; its size in pixels."""
    sheet = draw_sheet(shots_dir, states, tallest_first(windows), list(dict.fromkeys(languages)), thumb_height)
    sheet.save(out_path, compress_level=COMPRESS_LEVEL)
    return sheet.size


def positive(text):
    value = int(text)
    if value <= 0:
        raise argparse.ArgumentTypeError(f"{text!r} is not a positive number")
    return value


def main(argv):
    parser = argparse.ArgumentParser(prog="contact_sheet.py", description=__doc__.split("\n\n")[1])
    parser.add_argument("shots_dir")
    parser.add_argument("out_png")
    parser.add_argument("--thumb-height", type=positive, default=DEFAULT_THUMB_HEIGHT, metavar="N",
                        help=f"height of every thumbnail in pixels (default: {DEFAULT_THUMB_HEIGHT})")
    arguments = parser.parse_args(argv)
    found = shots_in(arguments.shots_dir)
    if not found:
        sys.exit(f"contact_sheet.py: no <state>_<W>x<H>_<lang>.png in {arguments.shots_dir}")
    scenes, languages = read_manifest(arguments.shots_dir)
    states, windows, languages = sheet_order(found, [s for _, run in scenes for s in run], languages)
    width, height = write_sheet(arguments.shots_dir, arguments.out_png, states, windows, languages,
                                arguments.thumb_height)
    print(f"{len(states)} states x {len(windows) * len(languages)} columns, {width}x{height} px, "
          f"{os.path.getsize(arguments.out_png)} bytes into {arguments.out_png}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
