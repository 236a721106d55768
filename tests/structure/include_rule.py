#!/usr/bin/env python3
"""Fails on an #include "..." under src/ that runs against the layers of the source.

Usage: include_rule.py SRC_FOLDER

Each file belongs to the layer of the deepest folder below src/ that the rule
names; a file may include its own layer's files and those of the layers the rule
lists for it. Every include names its file from src/ (the generated
base/build_config.h belongs to base like the rest of that folder).
"""
import pathlib
import re
import sys

BASE = ["base"]
UI_BELOW_FRAME = BASE + ["ui/pictures", "ui/skin", "ui/widgets"]

# layer: the layers beneath it that it may include.
MAY_INCLUDE = {
    "base": [],
    "app": BASE,
    "automation": BASE,
    "ui/pictures": BASE,
    "ui/skin": BASE + ["ui/pictures"],
    "ui/widgets": BASE + ["ui/pictures", "ui/skin"],
    "ui/frame": UI_BELOW_FRAME,
    "ui": UI_BELOW_FRAME + ["ui/frame", "app", "automation"],
    "": ["base", "app", "automation", "ui", "ui/pictures", "ui/skin", "ui/widgets", "ui/frame"],
}

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')
SOURCES = {".h", ".cpp", ".in"}


def layer_of(path):
    """The deepest layer whose folder holds `path` (a path relative to src/)."""
    folder = str(pathlib.PurePosixPath(path).parent)
    folder = "" if folder == "." else folder
    while folder not in MAY_INCLUDE:
        folder = str(pathlib.PurePosixPath(folder).parent)
        folder = "" if folder == "." else folder
    return folder


def main(src):
    root = pathlib.Path(src)
    failures = []
    for path in sorted(p for p in root.rglob("*") if p.suffix in SOURCES):
        relative = path.relative_to(root).as_posix()
        layer = layer_of(relative)
        for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
            match = INCLUDE.match(line)
            if not match:
                continue
            target = match.group(1)
            if "/" not in target:
                failures.append(f"{relative}:{number}: \"{target}\" does not name its folder")
                continue
            target_layer = layer_of(target)
            if target_layer != layer and target_layer not in MAY_INCLUDE[layer]:
                failures.append(f"{relative}:{number}: {layer or 'the program entry'} may not include "
                                f"\"{target}\" ({target_layer or 'the program entry'})")
    for failure in failures:
        print(failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
