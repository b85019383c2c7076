#!/usr/bin/env python3
"""layers_test.py SOURCE_ROOT MODEL_LIST: fails, naming each include, when a
layer of the code includes what it must not. MODEL_LIST names the pure
models' files, one a line, as the build declares them."""

import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).parent))
import layers  # noqa: E402


def main():
    if len(sys.argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    root, model_list = sys.argv[1], pathlib.Path(sys.argv[2])
    models = [line for line in model_list.read_text().splitlines() if line.strip()]
    if not models:
        print(f"{model_list}: no pure model is declared", file=sys.stderr)
        return 1
    problems = layers.check(root, models)
    for problem in problems:
        print(problem)
    if problems:
        return 1
    print(f"layers: every include keeps to its layer ({len(models)} model files)")
    return 0


if __name__ == "__main__":
    sys.exit(main())
