#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later

"""Puts the licence line at the top of every source file git tracks: C++
files, Python and shell scripts, CMakeLists.txt. A file that has it already
is left as it is, so running this twice changes nothing; a script keeps its
#! line first.

    add-spdx.py [--check] [FOLDER]

FOLDER is a git checkout (this script's own by default). --check changes
nothing: it names each file without the line and exits 1 if there is one.
"""

import subprocess
import sys
from pathlib import Path

LICENCE = "SPDX-License-Identifier: GPL-3.0-or-later"
PATTERNS = ["*.cpp", "*.h", "*.py", "*.sh", "*CMakeLists.txt"]


def comment(path):
    return "// " if path.suffix in (".cpp", ".h") else "# "


def has_line(lines):
    return any("SPDX-License-Identifier:" in line for line in lines[:3])


def with_line(path, text):
    lines = text.splitlines(keepends=True)
    head = [lines.pop(0)] if lines and lines[0].startswith("#!") else []
    spacer = [] if not lines or lines[0].strip() == "" else ["\n"]
    return "".join(head + [comment(path) + LICENCE + "\n"] + spacer + lines)


def tracked(root):
    listed = subprocess.run(["git", "-C", str(root), "ls-files", "-z", "--", *PATTERNS],
                            capture_output=True, text=True, check=True).stdout
    return [root / name for name in listed.split("\0") if name and (root / name).is_file()]


def main(argv):
    check = "--check" in argv
    folders = [a for a in argv if a != "--check"]
    root = Path(folders[0] if folders else Path(__file__).resolve().parents[1])
    missing = []
    for path in tracked(root):
        text = path.read_text(encoding="utf-8")
        if has_line(text.splitlines()):
            continue
        missing.append(path.relative_to(root))
        if not check:
            path.write_text(with_line(path, text), encoding="utf-8")
    for name in missing:
        print(f"{'no licence line' if check else 'added the licence line'}: {name}")
    return 1 if check and missing else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
