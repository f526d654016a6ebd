#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later

"""Writes the vardimo-cli man page from the program's own --help, so the two
cannot disagree, plus the sections only a page has (examples, files).

    cli-man.py CLI SECTIONS OUTPUT VERSION DATE

SECTIONS holds "[NAME]"-style headings, each followed by roff text; NAME and
SYNOPSIS come first, the rest after the help's own sections. The help is read
as plain text: "Usage:" lines make the synopsis, "Heading:" blocks a section
of their own, and in such a block a line indented by the block's least indent
starts an entry (a usage, or a usage and its text after two blanks) whose
deeper-indented lines describe it.
"""

import re
import subprocess
import sys

# Characters roff names, so the page renders the same under any locale.
NAMED = {"\u2192": r"\(->", "\u00b0": r"\(de", "\u00d7": r"\(mu", "\u2026": r"\&..."}


def roff(text):
    text = text.replace("\\", r"\e").replace("-", r"\-")
    for char, name in NAMED.items():
        text = text.replace(char, name)
    return text


def line(text):
    text = roff(text)
    return r"\&" + text if text.startswith((".", "'")) else text


def tag(usage):
    name, _, rest = usage.partition(" ")
    return rf"\fB{roff(name)}\fR" + (" " + roff(rest) if rest else "")


def blocks(lines):
    block = []
    for text in lines:
        if text.strip():
            block.append(text.rstrip())
        elif block:
            yield block
            block = []
    if block:
        yield block


def entries(block):
    """(usages, description lines) for each entry of an indented block."""
    least = min(len(t) - len(t.lstrip()) for t in block)
    found = []
    for text in block:
        indent = len(text) - len(text.lstrip())
        body = text.strip()
        if indent == least:
            usage, rest = (re.split(r" {2,}", body, maxsplit=1) + [""])[:2]
            if found and not found[-1][1] and not rest:
                found[-1][0].append(usage)
            else:
                found.append(([usage], [rest] if rest else []))
        elif found:
            found[-1][1].append(body)
        else:
            found.append(([body], []))
    return found


def page(helptext, sections, version, date):
    lines = helptext.splitlines()
    synopsis = []
    while lines and (lines[0].startswith("Usage:") or (synopsis and lines[0].startswith(" "))):
        synopsis.append(lines.pop(0).removeprefix("Usage:").strip())
    out = [f'.TH VARDIMO\\-CLI 1 "{date}" "vardimo\\-cli {version}" "User Commands"']
    # Option names and units read better whole than hyphenated at a line's end.
    out += [".nh", ".ad l"]
    out += [".SH NAME", sections.pop("NAME").strip()]
    out.append(".SH SYNOPSIS")
    for i, usage in enumerate(synopsis):
        out += ([".br"] if i else []) + [tag(usage)]
    out.append(".SH DESCRIPTION")
    for block in blocks(lines):
        heading = re.fullmatch(r"([A-Z][A-Za-z ]*):(.*)", block[0])
        if heading and not heading.group(2).strip() and len(block) > 1:
            out.append(f'.SH "{heading.group(1).upper()}"')
            for usages, description in entries(block[1:]):
                out += [".TP", tag(usages[0])]
                for usage in usages[1:]:
                    out += [".TQ", tag(usage)]
                out += [line(t) for t in description]
        elif heading:
            out += [f'.SH "{heading.group(1).upper()}"', line(heading.group(2).strip())]
            out += [line(t.strip()) for t in block[1:]]
        else:
            out += [".PP"] + [line(t.strip()) for t in block]
    for name, text in sections.items():
        out += [f'.SH "{name}"', text.strip()]
    return "\n".join(out) + "\n"


def read_sections(path):
    sections, name = {}, None
    for text in open(path, encoding="utf-8").read().splitlines():
        heading = re.fullmatch(r"\[([A-Z ]+)\]", text)
        if heading:
            name = heading.group(1)
            sections[name] = ""
        elif name:
            sections[name] += text + "\n"
    return sections


def main():
    cli, sections_path, output, version, date = sys.argv[1:]
    helptext = subprocess.run([cli, "--help"], capture_output=True, text=True, check=True,
                              env={"LC_ALL": "C.UTF-8"}).stdout
    with open(output, "w", encoding="utf-8") as out:
        out.write(page(helptext, read_sections(sections_path), version, date))


if __name__ == "__main__":
    main()
