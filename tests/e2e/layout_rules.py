"""What a finished screen owes the player, read from a dump: every text and
button lies in the play area, none sits on another or under the banner, no
text is cut off by its box, and none is drawn below the smallest size."""

# The smallest text the design allows, in canvas units: 12 pixels on a
# 540-pixel-wide phone (platform::kSmallestText).
SMALLEST_TEXT = 24
# Canvas units two boxes may share before they count as overlapping: the
# rounding of an edge.
TOLERANCE = 1.0
# Texts and buttons keep this many canvas units apart, so none touches another.
GAP = 8.0
# A glyph may reach a pixel past its box, as a "T" does at the left edge.
INK_TOLERANCE = 3.0
# A panel this opaque hides what is drawn before it under it: the shade
# behind a dialog, the dialog's card.
COVER_ALPHA = 0.3


def _within(inner, outer, tolerance=TOLERANCE):
    x, y, w, h = inner
    ox, oy, ow, oh = outer
    return x >= ox - tolerance and y >= oy - tolerance and x + w <= ox + ow + tolerance and y + h <= oy + oh + tolerance


def _overlap(a, b):
    ax, ay, aw, ah = a
    bx, by, bw, bh = b
    width = min(ax + aw, bx + bw) - max(ax, bx)
    height = min(ay + ah, by + bh) - max(ay, by)
    return width > TOLERANCE and height > TOLERANCE


def _gap(a, b):
    """How far apart two boxes are: the larger of the gaps across and up,
    negative when they overlap."""
    ax, ay, aw, ah = a
    bx, by, bw, bh = b
    return max(max(ax, bx) - min(ax + aw, bx + bw), max(ay, by) - min(ay + ah, by + bh))


def _fmt(rect):
    return "[" + ", ".join(f"{v:.0f}" for v in rect) + "]"


class _Shown:
    """One element as drawn: its path, the alpha it inherits, whether it sits
    in a button, and its place in the drawing order."""

    def __init__(self, element, path, alpha, in_button, order):
        self.element, self.path, self.alpha, self.in_button, self.order = element, path, alpha, in_button, order

    @property
    def name(self):
        return self.path


def _drawn(dump):
    """Every shown element in drawing order: the screen, the persistent
    elements, then the overlay."""
    out = []
    roots = [dump["root"], *dump["persistent"], *([dump["overlay"]] if dump["overlay"] else [])]

    def visit(element, path, alpha, in_button):
        if not element["visible"]:
            return
        alpha *= element.get("alpha", 1)
        if alpha <= 0.01:
            return
        path = f"{path}/{element['name']}" if path else element["name"]
        out.append(_Shown(element, path, alpha, in_button, len(out)))
        is_button = "interactable" in element
        for child in element["children"]:
            visit(child, path, alpha, in_button or is_button)

    for root in roots:
        visit(root, "", 1.0, False)
    return out


def _covers(shown):
    """Whether an element hides what lies under it: a plain panel or picture,
    not a button, which would rather sit on what it covers."""
    e = shown.element
    colour = e.get("imageColor")
    return colour is not None and "interactable" not in e and colour[3] * shown.alpha >= COVER_ALPHA


def _text_shown(shown):
    e = shown.element
    return bool(e.get("text")) and e["textColor"][3] * shown.alpha > 0.01


def _box(shown):
    """What a player sees of an item: a button's rectangle, a text's ink."""
    e = shown.element
    return e.get("ink", e["rect"]) if "text" in e and "interactable" not in e else e["rect"]


def problems(dump, in_flight=None):
    """The faults of one dumped screen, each a line naming the elements.
    in_flight: part of the path of what a finger is dragging, which may lie
    on anything it passes over."""
    found = []
    canvas = [0, 0, *dump["canvas"]]
    drawn = _drawn(dump)

    for shown in drawn:
        e = shown.element
        if not _text_shown(shown):
            continue
        if e["fontSize"] < SMALLEST_TEXT - 1e-3:
            found.append(f"{shown.name}: {e['text']!r} is drawn at {e['fontSize']:.1f}, below {SMALLEST_TEXT}")
        if "ink" in e and not _within(e["ink"], e["rect"], INK_TOLERANCE):
            found.append(f"{shown.name}: {e['text']!r} is cut off: its ink {_fmt(e['ink'])} "
                         f"leaves its box {_fmt(e['rect'])}")

    banner = next((s for s in drawn if s.element["name"] == "AdBanner"), None)
    in_banner = (lambda s: s.path.startswith(banner.path)) if banner else (lambda s: False)
    items = [s for s in drawn
             if not in_banner(s) and ("interactable" in s.element or (_text_shown(s) and not s.in_button))]
    # What a later panel covers waits under it, as a card under a dialog.
    covers = [s for s in drawn if _covers(s)]
    items = [item for item in items
             if not any(c.order > item.order and _within(_box(item), c.element["rect"]) for c in covers)]
    for item in items:
        if not _within(_box(item), canvas):
            found.append(f"{item.name}: {_fmt(_box(item))} lies outside the play area {_fmt(canvas)}")
        if banner and _overlap(_box(item), banner.element["rect"]):
            found.append(f"{item.name}: {_fmt(_box(item))} lies under the banner")
    dragged = (lambda s: in_flight in s.path) if in_flight else (lambda s: False)
    for i, a in enumerate(items):
        for b in items[i + 1:]:
            if dragged(a) or dragged(b):
                continue
            if _overlap(_box(a), _box(b)):
                found.append(f"{a.name} {_fmt(_box(a))} and {b.name} {_fmt(_box(b))} overlap")
            elif _gap(_box(a), _box(b)) < GAP and not _in_one_grid(a, b):
                found.append(f"{a.name} {_fmt(_box(a))} and {b.name} {_fmt(_box(b))} touch")
    found += _row_sizes(drawn)
    return found


def _in_one_grid(a, b):
    """Cells of one grid sit edge to edge by design: the cards, the letters."""
    return a.path.rsplit("/", 1)[0] == b.path.rsplit("/", 1)[0] and a.element["tag"] == b.element["tag"] != ""


def _label(shown, drawn):
    """The first shown text in a button, as drawn."""
    prefix = shown.path + "/"
    return next((s for s in drawn if s.path.startswith(prefix) and _text_shown(s)), None)


def _row_sizes(drawn):
    """Buttons of one size side by side show their labels at one size."""
    found = []
    buttons = [s for s in drawn if "interactable" in s.element]
    rows = {}
    for button in buttons:
        parent = button.path.rsplit("/", 1)[0]
        _, _, w, h = button.element["rect"]
        rows.setdefault((parent, round(w), round(h)), []).append(button)
    for siblings in rows.values():
        labels = [(b, _label(b, drawn)) for b in siblings]
        sizes = {round(label.element["fontSize"], 1): (b, label) for b, label in labels if label}
        if len(sizes) > 1:
            shown = ", ".join(f"{label.element['text']!r} at {size}" for size, (_, label) in sorted(sizes.items()))
            found.append(f"{siblings[0].path.rsplit('/', 1)[0]}: buttons of one size show their labels at "
                         f"different sizes: {shown}")
    return found
