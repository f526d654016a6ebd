#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later

"""Refuses an #include that runs against the layers of the program.

Each folder below is a library (or a program) of the build; a folder may
include its own headers and those of the folders it lists, nothing else. The
lists are the layers: base at the bottom, the core subsystems on it, the
models above them, the Qt windows above those, the programs on top. Any
include outside that, a cycle between folders (the windows' feature folders
counted one by one), or two files that include each other (a header and its
source taken as one), fails the build.

Usage: check-layers.py SOURCE_DIR
"""
import pathlib
import re
import sys

# folder -> folders it may include (besides itself)
ALLOWED = {
    "base": set(),
    "evaluator": {"base"},
    "catalogue": {"base", "evaluator"},
    "coordinates": {"base"},
    "currency": {"base", "evaluator", "catalogue"},
    "sheet": {"base", "evaluator", "catalogue"},
    "models": {"base", "evaluator", "catalogue", "coordinates", "currency", "sheet"},
    "gui": {"base", "evaluator", "catalogue", "coordinates", "currency", "sheet", "models"},
    "app": {"base", "gui"},
    "tools/cli": {"base", "evaluator", "catalogue", "coordinates", "currency", "sheet",
                  "models"},
    "tools/screenshots": {"base", "evaluator", "catalogue", "coordinates", "currency", "sheet",
                          "models", "gui"},
    "tools/window-icon": set(),
    "tools/name-index": {"base", "evaluator", "catalogue"},
}
# Only the windows (and the programs that show them) may include Qt.
QT_ALLOWED = {"gui", "app", "tools/screenshots", "tools/window-icon"}

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]', re.MULTILINE)


def folder_of(path: str):
    for folder in sorted(ALLOWED, key=len, reverse=True):
        if path == folder or path.startswith(folder + "/"):
            return folder
    return None


def find_cycle(edges):
    state = {}

    def visit(node, stack):
        state[node] = 1
        for nxt in sorted(edges.get(node, ())):
            if state.get(nxt) == 1:
                return stack[stack.index(nxt):] + [nxt]
            if nxt not in state:
                found = visit(nxt, stack + [nxt])
                if found:
                    return found
        state[node] = 2
        return None

    for node in sorted(edges):
        if node not in state:
            found = visit(node, [node])
            if found:
                return found
    return None


def room_of(path: str, folder: str) -> str:
    """The folder, or for the windows the feature folder inside gui/."""
    rest = path[len(folder) + 1:]
    if folder == "gui" and "/" in rest:
        return folder + "/" + rest.split("/", 1)[0]
    return folder


def main() -> int:
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else ".").resolve()
    errors = []
    edges = {}
    file_edges = {}
    for folder in ALLOWED:
        for source in sorted((root / folder).rglob("*")):
            if source.suffix not in (".h", ".cpp"):
                continue
            relative = source.relative_to(root).as_posix()
            room = room_of(relative, folder)
            module = relative.rsplit(".", 1)[0]
            text = source.read_text(encoding="utf-8")
            for match in INCLUDE.finditer(text):
                quote, target = match.groups()
                line = text.count("\n", 0, match.start()) + 1
                if quote == "<":
                    if target.startswith("Q") and folder not in QT_ALLOWED:
                        errors.append(f"{relative}:{line}: {folder}/ is below the windows "
                                      f"and may not include Qt (<{target}>)")
                    continue
                other = folder_of(target.rsplit("/", 1)[0]) if "/" in target else folder
                if other is None and (root / target.split("/", 1)[0]).is_dir():
                    errors.append(f'{relative}:{line}: {folder}/ may not include "{target}" '
                                  "(not a layer of the program)")
                    continue
                if other is None:
                    continue
                target_module = target.rsplit(".", 1)[0]
                if target_module != module:
                    file_edges.setdefault(module, set()).add(target_module)
                other_room = room_of(target, other)
                if other_room != room:
                    edges.setdefault(room, set()).add(other_room)
                if other == folder:
                    continue
                if other not in ALLOWED[folder]:
                    errors.append(f'{relative}:{line}: {folder}/ may not include "{target}" '
                                  f"({other}/ is not below it)")
    cycle = find_cycle(edges)
    if cycle:
        errors.append("folders include each other: " + " -> ".join(cycle))
    cycle = find_cycle(file_edges)
    if cycle:
        errors.append("files include each other: " + " -> ".join(cycle))
    for error in errors:
        print(error, file=sys.stderr)
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main())
