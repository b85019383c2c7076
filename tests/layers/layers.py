"""Which code may include what: the engine nothing of the games, SDL only in
its front end, and each pure model nothing but the standard library and
itself. check() lists every include that breaks a rule."""

import pathlib
import re

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]', re.MULTILINE)
SOURCE_SUFFIXES = {".h", ".hpp", ".cpp", ".cc"}

# The engine's own folders, each of which may use the engine core and itself.
ENGINE_PARTS = ("sdl/", "local/", "headless/", "web/")
# The parts an engine part builds on besides the core: the browser's keeps
# its scores for the local game services and offers the automation dump.
PART_USES = {"web/": ("local/", "headless/")}
# The frame around the games, and the pure model the puzzles share; every
# other folder of src/ is a game.
FRAME = ("platform", "shell", "menus", "app", "puzzle")

# Outside libraries and where they may be included (folders from the root).
LIBRARIES = [
    (re.compile(r"^SDL"), ("src/platform/sdl/", "tests/sdl/"), "SDL only in src/platform/sdl"),
    (re.compile(r"^emscripten"), ("src/platform/web/",), "Emscripten only in src/platform/web"),
    (re.compile(r"^sqlite3"), ("src/platform/local/", "tests/local/"), "SQLite only in src/platform/local"),
    (re.compile(r"^(pango|cairo)"), ("src/platform/sdl/", "tests/sdl/", "tools/artgen/"),
     "Pango and cairo only in src/platform/sdl, its tests and the art generator"),
]


def allowed_project_includes(path):
    """The include prefixes a file of src/ may use and why, or None for any."""
    parts = path.split("/")
    folder = parts[1]
    if folder == "platform":
        below = "/".join(parts[2:])
        own = next((p for p in ENGINE_PARTS if below.startswith(p)), None)
        prefixes = ["platform/"] + ["platform/" + p for p in ((own,) + PART_USES.get(own, ()) if own else ())]
        return prefixes, "the engine includes nothing of the games" + (
            "" if own else ", nor its front ends and services")
    if folder == "shell":
        return ["platform/", "shell/"], "the shell includes only the engine"
    if folder == "menus":
        return ["platform/", "shell/", "menus/"], "the menus include no game"
    if folder == "app":
        return None
    if folder == "puzzle":
        return ["puzzle/"], "the puzzles' shared model includes only itself"
    return (["platform/", "shell/", "puzzle/", folder + "/"],
            "a game includes only the engine, the shell, the puzzles' shared model and itself")


def project_include_allowed(target, prefixes):
    if not target.startswith("platform/"):
        return any(target.startswith(p) for p in prefixes)
    # Within the engine: its core, or one of its parts that the file may use.
    below = target[len("platform/"):]
    part = next((p for p in ENGINE_PARTS if below.startswith(p)), None)
    if part is None:
        return "platform/" in prefixes
    return "platform/" + part in prefixes


def sources(root, folders):
    for folder in folders:
        base = root / folder
        if not base.is_dir():
            continue
        for file in sorted(base.rglob("*")):
            if file.suffix in SOURCE_SUFFIXES and file.is_file():
                yield file


def includes(file):
    text = file.read_text(encoding="utf-8", errors="replace")
    for match in INCLUDE.finditer(text):
        line = text.count("\n", 0, match.start()) + 1
        yield line, match.group(1) == "<", match.group(2)


def check(root, model_files):
    """Every broken rule, as 'path:line: message', paths from the root."""
    root = pathlib.Path(root)
    models = {pathlib.Path(f).resolve() for f in model_files}
    model_includes = {m.relative_to((root / "src").resolve()).as_posix()
                      for m in models if (root / "src").resolve() in m.parents}
    problems = []

    for file in sources(root, ["src", "tests", "bench", "tools"]):
        path = file.relative_to(root).as_posix()
        is_model = file.resolve() in models
        project_rule = allowed_project_includes(path) if path.startswith("src/") else None
        for line, angled, target in includes(file):
            where = f"{path}:{line}"
            if angled:
                for pattern, folders, why in LIBRARIES:
                    if pattern.match(target) and not path.startswith(folders):
                        problems.append(f"{where}: includes <{target}>: {why}")
                if is_model and "." in target.split("/")[-1]:
                    problems.append(f"{where}: includes <{target}>: a pure model uses only the C++ standard library")
                continue
            if is_model:
                if target not in model_includes:
                    problems.append(f"{where}: includes \"{target}\": a pure model includes only its own model")
                continue
            if project_rule is None:
                continue
            prefixes, why = project_rule
            if "/" in target and not project_include_allowed(target, prefixes):
                problems.append(f"{where}: includes \"{target}\": {why}")
    return problems
