#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later

"""Writes bench/README.md from the results of one benchmark run.

scripts/run-benchmarks.sh (make bench) runs every benchmark into
BUILD_DIR/bench-results and then calls this script, so every figure in the
file comes from the same run as its peer's, on the machine described at its
top. What each benchmark shows and the goal each figure is judged by are in
bench/goals.toml (its head says how figures are named); this script only
reads the results and renders that file. Medians throughout. A table whose
results are missing (a peer not installed, no X server) gets a line saying so.

    write-bench-readme.py BUILD_DIR README [GOALS]
"""

import json
import math
import os
import platform
import re
import statistics
import subprocess
import sys
import tomllib
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent

# Nanoseconds per unit of a time, by the unit's name in a field or a goal.
NS = {"ns": 1.0, "us": 1e3, "µs": 1e3, "ms": 1e6, "s": 1e9}


# ---- reading the results ---------------------------------------------------


class Figure:
    """The values of one measurement, each with the round it was taken in
    (None when it has no rounds), and their unit: a time unit of NS, "kB", or
    None for a count."""

    def __init__(self, values, unit):
        self.values = values
        self.unit = unit

    def median(self):
        return statistics.median(v for _, v in self.values)

    def by_round(self):
        """{round: value} when every value has a round of its own, else None."""
        rounds = [r for r, _ in self.values]
        if None in rounds or len(set(rounds)) != len(rounds):
            return None
        return dict(self.values)


def field_unit(field):
    if field in ("cpu", "real", "item"):
        return "ns"
    for suffix, unit in (("_ms", "ms"), ("_us", "us"), ("_kb", "kB")):
        if field.endswith(suffix):
            return unit
    return None


def number(text):
    return int(text) if re.fullmatch(r"-?\d+", text) else float(text)


class Results:
    """The files of one BUILD/bench-results folder, each read once:
    {key: [(round, {field: value or list})]}."""

    def __init__(self, folder, columns):
        self.folder = folder
        self.columns = columns
        self.files = {}

    def rows(self, name):
        if name not in self.files:
            path = self.folder / name
            if not path.exists():
                self.files[name] = {}
            elif name.endswith(".json"):
                self.files[name] = self.google_benchmark(path)
            elif name.endswith(".tsv"):
                self.files[name] = self.table(path, self.columns[name])
            else:
                self.files[name] = self.starts(path)
        return self.files[name]

    @staticmethod
    def google_benchmark(path):
        rows = {}
        for row in json.loads(path.read_text())["benchmarks"]:
            if row.get("run_type") != "aggregate" or row.get("aggregate_name") != "median":
                continue
            scale = NS[row.get("time_unit", "ns")]
            rate = row.get("items_per_second")
            # A benchmark that times itself is named with "/manual_time" appended.
            name = row["run_name"].removesuffix("/manual_time")
            fields = {"cpu": row["cpu_time"] * scale, "real": row["real_time"] * scale}
            if rate:
                fields["item"] = 1e9 / rate
            rows[name] = [(None, fields)]
        return rows

    @staticmethod
    def table(path, columns):
        rows = {}
        for line in path.read_text().splitlines():
            cells = dict(zip(columns, line.split("\t")))
            key = cells.pop(columns[0])
            round_ = int(cells.pop("round")) if "round" in cells else None
            rows.setdefault(key, []).append((round_, {k: number(v) for k, v in cells.items()}))
        return rows

    @staticmethod
    def starts(path):
        """Lines "KEY name=value ..." of starts; a round begins with a key it
        has already seen. A start that never painted counts for the rounds
        but gives no figures."""
        rows = {}
        round_, seen = -1, set()
        for line in path.read_text().splitlines():
            words = line.split()
            if not words:
                continue
            if round_ < 0 or words[0] in seen:
                round_, seen = round_ + 1, set()
            seen.add(words[0])
            fields = dict(w.split("=", 1) for w in words[1:] if "=" in w)
            if float(fields.get("first_paint_ms", 0)) < 0:
                continue
            values = {}
            for name, text in fields.items():
                # A list of times ("1.2,0.9"), or "none" for a list left empty.
                if text == "none" or "," in text:
                    values[name] = [] if text == "none" else [float(t) for t in text.split(",")]
                else:
                    values[name] = number(text)
            rows.setdefault(words[0], []).append((round_, values))
        return rows

    def figure(self, file, key, field):
        """The figure FILE KEY FIELD, or None when the run has no value of it."""
        values = []
        for round_, fields in self.rows(file).get(key, []):
            value = fields.get(field)
            if isinstance(value, list):
                values.extend((round_, v) for v in value)
            elif value is not None:
                values.append((round_, value))
        return Figure(values, field_unit(field)) if values else None

    def keys(self, file, pattern):
        """Keys of FILE that match PATTERN ("*" standing for any text), each
        with the text the "*" stood for, in the file's order."""
        regex = re.compile(re.escape(pattern).replace(r"\*", "(.*)"))
        return [(k, m.group(1)) for k in self.rows(file) if (m := regex.fullmatch(k))]


def source(text, default_file):
    """("FILE", "KEY", "FIELD") of "FILE KEY FIELD" or of "KEY FIELD" in the default file."""
    words = text.split()
    if len(words) == 2 and default_file:
        return (default_file, *words)
    if len(words) != 3:
        raise ValueError(f"bench/goals.toml: {text!r} is not FILE KEY FIELD")
    return tuple(words)


# ---- comparing figures -----------------------------------------------------


def combine(ours, peer, operation, medians=False):
    """ours / peer or ours - peer: the median of the per-round results when
    both were measured in the same rounds, else of their medians."""
    a, b = ours.by_round(), peer.by_round()
    rounds = sorted(set(a) & set(b)) if a and b and not medians else []
    if rounds:
        return statistics.median(operation(a[r], b[r]) for r in rounds)
    return operation(ours.median(), peer.median())


def ratio(ours, peer, medians=False):
    return combine(ours, peer, lambda x, y: x / y, medians)


# How ours stands against a peer: (the ratio's order, the word it is told by,
# the word when the ratio is below 1).
COMPARISONS = {
    "its time": ("ours", None, None),
    "the floor": ("ours", None, None),
    "its memory": ("ours", None, None),
    "faster": ("peer", "faster", "slower"),
    "less": ("peer", "less", "more"),
    "fewer": ("peer", "fewer", "more"),
    "over": ("difference", None, None),
}


def compare(ours, peer, how, medians=False, form=None):
    """(the number a goal bounds, its text) for ours against peer."""
    order, word, opposite = COMPARISONS[how]
    if order == "ours":
        value = ratio(ours, peer, medians)
        return value, f"{times(value)} {how}"
    if order == "difference":
        value = combine(ours, peer, lambda x, y: x - y, medians)
        return value, shown(value, ours.unit, form, sign=True)
    value = ratio(peer, ours, medians)
    if value >= 1:
        return value, f"{times(value)} {word}"
    return value, f"{times(ratio(ours, peer, medians))} {opposite}"


def higher_is_better(how):
    return COMPARISONS[how][0] == "peer"


# ---- writing figures -------------------------------------------------------


def significant(value, digits=3):
    """value with digits significant digits, trailing zeros kept (16.0, 212, 0.577)."""
    if value == 0:
        return "0"
    decimals = max(0, digits - 1 - math.floor(math.log10(abs(value))))
    return f"{value:.{decimals}f}"


def time_text(ns):
    """Three significant digits in the unit that suits the size."""
    for unit, scale in (("s", 1e9), ("ms", 1e6), ("µs", 1e3)):
        if ns >= scale:
            return f"{significant(ns / scale)} {unit}"
    return f"{significant(ns)} ns"


def times(value):
    return f"{value:.2f}×" if value < 10 else f"{value:.1f}×"


def in_unit(value, unit, to):
    """A time in another unit, by the one exact factor between the two."""
    factor = NS[unit] / NS[to]
    return value * factor if factor >= 1 else value / (NS[to] / NS[unit])


def spread_text(values, unit, digits):
    """Median with the middle half's range, the spread to read a median by (in ms)."""
    values = [in_unit(v, unit, "us") for v in values]
    q = statistics.quantiles(values, n=4) if len(values) > 1 else [values[0]] * 3
    return f"{statistics.median(values) / 1e3:.{digits}f} ms ({q[0] / 1e3:.{digits}f}–{q[2] / 1e3:.{digits}f})"


def shown(value, unit, form=None, sign=False):
    """One number as the README writes it: FORM, or the unit's own form."""
    form = form or ("time" if unit in NS else "MiB" if unit == "kB" else "plain")
    plus = "+" if sign else ""
    if form == "time":
        return time_text(in_unit(value, unit, "ns"))
    if form in ("ms0", "ms2"):
        return f"{in_unit(value, unit, 'ms'):{plus}.{form[2]}f} ms"
    if form == "MiB":
        return f"{value / 1024:.1f} MiB"
    if form == "Ir":
        return f"{value:.0f} Ir"
    return f"{value:{plus}.0f}"


def figure_text(figure, form=None):
    if form == "runs":
        return str(len(figure.values))
    if form in ("spread", "spread0"):
        return spread_text([v for _, v in figure.values], figure.unit, 0 if form == "spread0" else 2)
    return shown(figure.median(), figure.unit, form)


def verdict(holds):
    return "met" if holds else "**missed**"


HOLDS = re.compile(r"(<=|>=|<|==)\s*(\d+(?:\.\d+)?)(?:\s+(ns|us|µs|ms|s))?")


def holds(value, unit, bound):
    """Whether value (in unit) keeps BOUND, such as "<= 1.3" or "< 50 µs"."""
    op, limit, limit_unit = HOLDS.fullmatch(bound.strip()).groups()
    limit = float(limit)
    if limit_unit:
        limit = in_unit(limit, limit_unit, unit)
    return {"<=": value <= limit, ">=": value >= limit, "<": value < limit, "==": value == limit}[op]


# Cells: {FIGURE}, {FIGURE | FORM}, {A / B}, {A / B / 100}, {A / B | medians},
# {A vs B}, {A - B}.
CELL = re.compile(r"\{([^{}]+)\}")


class Missing(Exception):
    """A figure this run did not measure."""


class Document:
    def __init__(self):
        self.lines = []

    def add(self, *lines):
        self.lines.extend(lines)

    def table(self, header, rows, align=None):
        self.add("| " + " | ".join(header) + " |")
        self.add("|" + "|".join(align or ["---"] * len(header)) + "|")
        for row in rows:
            self.add("| " + " | ".join(str(cell) for cell in row) + " |")
        self.add("")

    def missing(self, what):
        self.add(f"Not measured in this run: {what}.", "")


class Writer:
    def __init__(self, build, goals):
        self.build = build
        self.results = Results(build / "bench-results", goals.get("columns", {}))
        self.body = Document()
        self.summary = []

    def figure(self, text, default_file):
        return self.results.figure(*source(text, default_file))

    # -- table cells --

    def cell(self, text, default_file):
        """A cell's text with each {…} filled in; None when a figure is missing."""
        try:
            return CELL.sub(lambda m: self.expression(*m.group(1).partition(" | ")[::2], default_file), text)
        except Missing:
            return None

    def expression(self, expression, form, default_file):
        form = form.strip() or None

        def get(text):
            figure = self.figure(text, default_file)
            if figure is None:
                raise Missing(text)
            return figure

        if " vs " in expression:
            ours, peer = (get(t) for t in expression.split(" vs "))
            return compare(ours, peer, "faster")[1]
        if " - " in expression:
            ours, peer = (get(t) for t in expression.split(" - "))
            return compare(ours, peer, "over", form=form)[1]
        if " / " in expression:
            ours, peer, *divisors = expression.split(" / ")
            value = ratio(get(ours), get(peer), form == "medians")
            for d in divisors:
                value /= float(d)
            return times(value)
        return figure_text(get(expression), form)

    # -- sections --

    def section(self, section):
        doc = self.body
        doc.add(section["heading"], "")
        if "about" in section:
            doc.add(*section["about"].strip("\n").splitlines(), "")
        loads = section.get("load", [])
        for name in [loads] if isinstance(loads, str) else loads:
            self.load(name, named=not isinstance(loads, str))
        default_file = section.get("results")
        for table in section.get("table", []):
            view = table.get("view", "table")
            {"table": self.template_table, "file": self.file_table, "evaluator_lines": self.evaluator_lines}[view](
                table, table.get("results", default_file)
            )
        for goal in section.get("goal", []):
            row = self.goal(goal, default_file)
            if row:
                self.summary.append(row)

    def load(self, name, named=False):
        """The line of a benchmark's load file: "start L1 L5 L15 cpus=LIST"
        as it began, "end ..." as it ended; named after the file when a
        section has several."""
        path = self.results.folder / name
        if not path.exists():
            return
        seen, cpus = {}, None
        for line in path.read_text().splitlines():
            words = line.split()
            if len(words) >= 4:
                seen[words[0]] = " ".join(words[1:4])
                cpus = next((w.split("=", 1)[1] for w in words[4:] if w.startswith("cpus=")), cpus)
        when = [f"{seen[w]} at the {w}" for w in ("start", "end") if w in seen]
        if when:
            pinned = f"; pinned to CPUs {cpus}" if cpus else ""
            of = f" of `{name.removesuffix('_load.txt')}`" if named else ""
            self.body.add(f"Load average (1, 5, 15 min){of}: {', '.join(when)}{pinned}.", "")

    def template_table(self, table, default_file):
        rows = []
        for row in table["rows"]:
            cells = [self.cell(c, default_file) for c in row]
            if None not in cells:
                rows.append(cells)
        if not rows:
            return self.body.missing(table["missing"])
        self.body.table(table["header"], rows, table.get("align"))
        if "note" in table:
            note = self.cell(table["note"], default_file)
            if note is not None:
                self.body.add(note, "")

    def file_table(self, table, _):
        """A file a benchmark wrote for the README as it is: markdown, or
        tab-separated rows under the table's header."""
        path = self.results.folder / table["file"]
        if not path.exists():
            if "missing" in table:
                self.body.missing(table["missing"])
            return
        lines = path.read_text().rstrip().splitlines()
        if "header" in table:
            self.body.table(table["header"], [line.split("\t") for line in lines])
        else:
            self.body.add(*lines, "")

    def evaluator_lines(self, table, _):
        """Every corpus line: its length, whether both evaluators agree (what
        `eval_bench --check` prints), both times and both instruction counts."""
        counts = self.results.rows("eval_callgrind.tsv")
        runs = self.results.rows("eval_bench.json")
        if not counts or not runs:
            return self.body.missing(table["missing"])
        check = command_output([str(self.build / "bench" / "eval_bench"), "--check"], "").splitlines()
        lines = {c.split("\t")[0]: c.split("\t") for c in check if c}
        rows = []
        worst = None
        for line, [(_, ir)] in counts.items():
            ours, peer = (self.results.figure("eval_bench.json", f"{who}/{line}", "cpu") for who in ("Vardimo", "MuParser"))
            info = lines.get(line, ["", "?", "", "", ""])
            ir_ratio = ir["muparser_ir"] / ir["vardimo_ir"]
            if worst is None or ir_ratio < worst[0]:
                worst = (ir_ratio, line)
            both = ours and peer
            rows.append(
                [
                    line,
                    info[1],
                    "yes" if info[3] == info[4] else "no",
                    f"{ours.median():.0f}" if ours else "—",
                    f"{peer.median():.0f}" if peer else "—",
                    times(peer.median() / ours.median()) if both else "—",
                    ir["vardimo_ir"],
                    ir["muparser_ir"],
                    times(ir_ratio),
                ]
            )
        self.body.table(
            ["line", "chars", "agree", "Vardimo ns", "muParser ns", "time ratio", "Vardimo Ir", "muParser Ir", "Ir ratio"],
            rows,
            ["---:", "---:", "---", "---:", "---:", "---:", "---:", "---:", "---:"],
        )
        self.body.add(f"Smallest instruction ratio: {times(worst[0])} (line {worst[1]}).", "")

    # -- goals --

    def goal(self, goal, default_file):
        """The summary row of one goal, or None when its figures are missing."""
        form, how, bound = goal.get("shown"), goal.get("compare"), goal.get("holds")
        medians = goal.get("medians", False)
        label = goal["measurement"]
        over = goal.get("over")
        if over:
            keys = self.each(goal, default_file)
            if not keys:
                return None
        if over == "each":
            unit = field_unit(source(goal["ours"], default_file)[2])
            values = [ours.median() for _, ours, _ in keys]
            text = " and ".join(shown(v, unit, form) for v in values)
            return self.row(label, text, goal, kept=all(holds(v, unit, bound) for v in values) if bound else None)
        if over == "sum":
            ours, peer = (Figure([(None, sum(k[i].median() for k in keys))], keys[0][i].unit) for i in (1, 2))
            label = label.format(count=len(keys))
        elif over == "worst":
            # The first of the keys that compare worst.
            worst = None
            for key, o, p in keys:
                value = compare(o, p, how, medians)[0]
                if worst is None or (value < worst[0] if higher_is_better(how) else value > worst[0]):
                    worst = (value, key, o, p)
            _, key, ours, peer = worst
            label = label.format(key=key)
        else:
            ours = self.figure(goal["ours"], default_file)
            peer = self.figure(goal["peer_figure"], default_file) if "peer_figure" in goal else None
            if ours is None or ("peer_figure" in goal and peer is None):
                return None
        if peer is None:
            kept = holds(ours.median(), ours.unit, bound) if bound else None
            return self.row(label, figure_text(ours, form), goal, kept=kept)
        value, text = compare(ours, peer, how, medians, form)
        kept = holds(value, ours.unit if how == "over" else None, bound) if bound else None
        return self.row(label, figure_text(ours, form), goal, figure_text(peer, form), text, kept)

    def each(self, goal, default_file):
        """(key, ours, peer) of every key a goal's "*" matches, with the text
        "*" stood for as its key; peer is None for a goal without one, and a
        key is left out when a goal with a peer lacks either figure."""
        file, pattern, field = source(goal["ours"], default_file)
        peer_source = source(goal["peer_figure"], default_file) if "peer_figure" in goal else None
        keys = []
        for key, part in self.results.keys(file, pattern):
            ours = self.results.figure(file, key, field)
            peer = None
            if peer_source:
                peer_file, peer_pattern, peer_field = peer_source
                peer = self.results.figure(peer_file, peer_pattern.replace("*", part), peer_field)
                if peer is None:
                    continue
            if ours is not None:
                keys.append((part, ours, peer))
        return keys

    @staticmethod
    def row(label, ours, goal, peer_text="—", ratio_text="—", kept=None):
        return [
            label,
            ours,
            goal.get("peer", "—") if peer_text != "—" else "—",
            peer_text,
            ratio_text,
            goal.get("goal", "—"),
            "—" if kept is None else verdict(kept),
        ]


# ---- the machine -------------------------------------------------------------


def read_text(path, default=""):
    try:
        return Path(path).read_text().strip()
    except OSError:
        return default


def command_output(args, default="unknown"):
    try:
        done = subprocess.run(args, capture_output=True, text=True, timeout=30, check=False)
    except (OSError, subprocess.TimeoutExpired):
        return default
    text = done.stdout.strip()
    return text if done.returncode == 0 and text else default


def package_version(package):
    return command_output(["dpkg-query", "-W", "-f=${Version}", package], "not installed")


def machine_section(doc, build, results, goals):
    cpu = "unknown"
    for line in read_text("/proc/cpuinfo").splitlines():
        if line.startswith("model name"):
            cpu = line.split(":", 1)[1].strip()
            break
    clock = ""
    for path in sorted(results.glob("*_bench.json")):
        mhz = json.loads(path.read_text()).get("context", {}).get("mhz_per_cpu")
        if mhz:
            clock = f" at {mhz} MHz"
            break
    memory = "unknown"
    for line in read_text("/proc/meminfo").splitlines():
        if line.startswith("MemTotal:"):
            memory = f"{int(line.split()[1]) / 1024 / 1024:.1f} GiB"
    os_name = "unknown"
    for line in read_text("/etc/os-release").splitlines():
        if line.startswith("PRETTY_NAME="):
            os_name = line.split("=", 1)[1].strip('"')
    cache = {}
    for line in read_text(build / "CMakeCache.txt").splitlines():
        m = re.match(r"([A-Za-z_0-9]+):[A-Z]+=(.*)", line)
        if m:
            cache[m.group(1)] = m.group(2)
    compiler = command_output([cache.get("CMAKE_CXX_COMPILER", "c++"), "--version"]).splitlines()[0]
    build_type = cache.get("CMAKE_BUILD_TYPE", "")
    flags = cache.get(f"CMAKE_CXX_FLAGS_{build_type.upper()}", "").strip()
    commit = command_output(["git", "-C", str(ROOT), "rev-parse", "--short", "HEAD"])
    changed = [
        line
        for line in command_output(
            ["git", "-C", str(ROOT), "status", "--porcelain", "--untracked-files=no"], ""
        ).splitlines()
        if not line.endswith("bench/README.md")
    ]
    if changed:
        commit += " with uncommitted changes"

    def versions(packages):
        return ", ".join(f"{name} {package_version(package)}" for name, package in packages)

    doc.add("## Machine", "")
    doc.table(
        ["", ""],
        [
            ["Run", f"{read_text(results / 'started', '?')} to {read_text(results / 'finished', '?')}"],
            ["Sources", commit],
            ["Processor", f"{cpu}, {os.cpu_count()} logical CPUs{clock}"],
            ["Memory", memory],
            ["System", f"{os_name}, Linux {platform.release()}"],
            ["Compiler", f"{compiler}, {build_type} ({flags})"],
            [
                "Load average (1, 5, 15 min)",
                f"{read_text(results / 'loadavg.start', '?')} at the start, "
                f"{read_text(results / 'loadavg.end', '?')} at the end",
            ],
            ["Peers", versions(goals.get("peers", []))],
            ["Tools", versions(goals.get("tools", []))],
        ],
    )
    doc.add(
        "The machine may be shared with other work; the load average shows how quiet it was.",
        "Instruction counts (callgrind) do not depend on load; times do.",
        "",
    )


def main():
    if len(sys.argv) not in (3, 4):
        sys.exit("usage: write-bench-readme.py BUILD_DIR README [GOALS]")
    build = Path(sys.argv[1]).resolve()
    readme = Path(sys.argv[2])
    goals_path = Path(sys.argv[3]) if len(sys.argv) == 4 else ROOT / "bench" / "goals.toml"
    goals = tomllib.loads(goals_path.read_text())

    writer = Writer(build, goals)
    for section in goals.get("section", []):
        writer.section(section)

    doc = Document()
    doc.add(
        "# Benchmarks",
        "",
        "Written by `make bench` (`scripts/run-benchmarks.sh`, then `scripts/write-bench-readme.py`)",
        "from one run of every benchmark: each figure is a median, and each peer was measured in the",
        "same run on the machine below. A Google Benchmark figure is the median of 9 repetitions, the",
        "repetitions of every benchmark of one program run in a random interleaved order, so that a",
        "peer in the same program (`std::to_chars`, muParser, GeographicLib) meets the same spells",
        "of the shared machine as ours. Every benchmark runs pinned to the same cores, ours and its",
        "peers alike (`bench/common.bash`), and each section gives the load average as it ran.",
        "Do not edit by hand; change the scripts and run `make bench`.",
        "Benchmarks report figures; they never pass or fail and are not part of `make test`. What",
        "was changed to reach these figures, and what the accuracy table means, is in",
        "docs/PERFORMANCE.md.",
        "",
    )
    machine_section(doc, build, build / "bench-results", goals)
    doc.add("## Summary", "")
    doc.table(["Measurement", "Vardimo", "Peer", "Peer's figure", "Ratio", "Goal", ""], writer.summary)
    doc.lines.extend(writer.body.lines)
    while doc.lines and doc.lines[-1] == "":
        doc.lines.pop()
    readme.write_text("\n".join(doc.lines) + "\n")


if __name__ == "__main__":
    main()
