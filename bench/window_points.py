"""Where an element of the automation mode's dump lies in the real window."""
import json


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
