#!/usr/bin/env python3
"""Writes bench/README.md from the results of one benchmark run.

scripts/run-benchmarks.sh (make bench) runs every benchmark into
BUILD_DIR/bench-results and then calls this script, so every figure in the
file comes from the same run as its peer's, on the machine described at its
top. Medians throughout. A benchmark whose results are missing (a peer not
installed, no X server) gets a line saying so instead of a row.

    write-bench-readme.py BUILD_DIR README
"""

import json
import math
import os
import platform
import re
import statistics
import subprocess
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent


# ---- reading the results ---------------------------------------------------

UNIT_NS = {"ns": 1.0, "us": 1e3, "ms": 1e6, "s": 1e9}


def google_benchmark(results, name):
    """Median CPU and wall time (ns) of each benchmark in NAME.json, by name."""
    path = results / f"{name}.json"
    if not path.exists():
        return {}
    medians = {}
    for row in json.loads(path.read_text())["benchmarks"]:
        if row.get("run_type") != "aggregate" or row.get("aggregate_name") != "median":
            continue
        scale = UNIT_NS[row.get("time_unit", "ns")]
        # A benchmark that times itself is named with "/manual_time" appended.
        medians[row["run_name"].removesuffix("/manual_time")] = {
            "cpu": row["cpu_time"] * scale,
            "real": row["real_time"] * scale,
            # CPU time per item, for benchmarks that count items.
            "item": 1e9 / row["items_per_second"] if row.get("items_per_second") else None,
        }
    return medians


def startup_runs(results, name="startup.txt"):
    """Per program, the (first paint ms, peak RSS kB) of every start that painted."""
    runs = {}
    for program, ms, kb, _ in startup_lines(results, name):
        if ms >= 0:
            runs.setdefault(program, []).append((ms, kb))
    return runs


def startup_rounds(results, name="startup.txt"):
    """Per program, its starts that painted by round (a round begins with Vardimo's start):
    {program: {round: (first paint ms, peak RSS kB)}}."""
    rounds = {}
    round_ = -1
    for program, ms, kb, _ in startup_lines(results, name):
        if program == "vardimo" or round_ < 0:
            round_ += 1
        if ms >= 0:
            rounds.setdefault(program, {})[round_] = (ms, kb)
    return rounds


def store_writes(results):
    """Per start, its counts of store writes: {start: {"before_paint": n, ...}}."""
    path = results / "store_100k_writes.txt"
    starts = {}
    if not path.exists():
        return starts
    for line in path.read_text().splitlines():
        fields = line.split()
        if fields:
            counts = dict(f.split("=", 1) for f in fields[1:] if f.startswith("writes_"))
            starts[fields[0]] = {k[len("writes_"):]: int(v) for k, v in counts.items()}
    return starts


def keystroke_runs(results):
    """Per program, every keystroke-to-pixels time (ms) of every start that typed."""
    keys = {}
    for program, _, _, times in startup_lines(results):
        if times:
            keys.setdefault(program, []).extend(times)
    return keys


def startup_lines(results, name="startup.txt"):
    """(program, first paint ms, peak RSS kB, keystroke ms list) per line of a start-up file."""
    path = results / name
    if not path.exists():
        return []
    lines = []
    for line in path.read_text().splitlines():
        m = re.match(r"(\S+) first_paint_ms=(\S+) peak_rss_kb=(\S+)(?: keys_ms=(\S+))?", line)
        if not m:
            continue
        times = [] if m.group(4) in (None, "none") else [float(t) for t in m.group(4).split(",")]
        lines.append((m.group(1), float(m.group(2)), int(m.group(3)), times))
    return lines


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


def mib(kb):
    return f"{kb / 1024:.1f} MiB"


def times(value):
    return f"{value:.2f}×" if value < 10 else f"{value:.1f}×"


def faster(ours, peer):
    """How ours compares with peer, for figures where smaller is better."""
    if ours <= peer:
        return f"{times(peer / ours)} faster"
    return f"{times(ours / peer)} slower"


def verdict(holds):
    return "met" if holds else "**missed**"


class Document:
    def __init__(self):
        self.lines = []
        self.summary = []

    def add(self, *lines):
        self.lines.extend(lines)

    def table(self, header, rows, align=None):
        self.add("| " + " | ".join(header) + " |")
        self.add("|" + "|".join(align or ["---"] * len(header)) + "|")
        for row in rows:
            self.add("| " + " | ".join(str(cell) for cell in row) + " |")
        self.add("")

    def section(self, heading, *method):
        """A heading and the paragraph saying what its figures measure."""
        self.add(heading, "", *method, "")

    def missing(self, what):
        self.add(f"Not measured in this run: {what}.", "")

    def goal(self, measurement, ours, peer="—", peers="—", ratio="—", goal="—", holds=None):
        self.summary.append(
            [measurement, ours, peer, peers, ratio, goal, "—" if holds is None else verdict(holds)]
        )


# ---- sections --------------------------------------------------------------


def machine_section(doc, build, results):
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
            [
                "Peers",
                f"muParser {package_version('libmuparser-dev')}, "
                f"GNU units {package_version('units')}, "
                f"GeographicLib {package_version('libgeographiclib-dev')}, "
                f"ConvertAll {package_version('convertall')}",
            ],
            [
                "Tools",
                f"Google Benchmark {package_version('libbenchmark-dev')}, "
                f"valgrind {package_version('valgrind')}, "
                f"Qt {package_version('qt6-base-dev')}",
            ],
        ],
    )
    doc.add(
        "The machine may be shared with other work; the load average shows how quiet it was.",
        "Instruction counts (callgrind) do not depend on load; times do.",
        "",
    )


def format_section(doc, results):
    doc.section(
        "## Result formatting (`format_result_bench`)",
        "Sixteen results per iteration, half of which AutoFormat writes with an exponent; median",
        "CPU time per iteration. Both sides write into a caller's buffer: `FormatResultTo` against",
        "a bare `std::to_chars` of the same values in the same form. `snprintf` into a buffer and",
        "`FormatResult` returning a `std::string` are shown for scale.",
    )
    runs = google_benchmark(results, "format_result_bench")
    if not runs:
        return doc.missing("format_result_bench")
    rows = []
    for arg, label in ((0, "AutoFormat (`%1.8g`)"), (1, "Scientific (`%1.*e`)"), (2, "Fixed (`%1.*f`)")):
        ours = runs[f"BM_FormatResult/{arg}"]["cpu"]
        peer = runs[f"BM_ToChars/{arg}"]["cpu"]
        printf = runs[f"BM_Snprintf/{arg}"]["cpu"]
        string = runs[f"BM_FormatResultString/{arg}"]["cpu"]
        rows.append(
            [label, time_text(ours), time_text(peer), times(ours / peer), time_text(printf), time_text(string)]
        )
        doc.goal(
            f"`FormatResultTo`, {label}",
            time_text(ours),
            "bare `std::to_chars`",
            time_text(peer),
            f"{times(ours / peer)} its time",
            "within 1.3×",
            ours / peer <= 1.3,
        )
    doc.table(
        ["Format", "`FormatResultTo`", "bare `std::to_chars`", "ratio", "`snprintf`", "`FormatResult` (string)"],
        rows,
    )


def eval_section(doc, build, results):
    doc.section(
        "## Expression evaluator (`eval_bench`, `eval_callgrind.sh`)",
        "Parse and evaluate per call, since the input box's text changes on every keystroke: each",
        "call of ours is `eval_math_expression_xyzt` (diagnostics off) on the line; each call of",
        "muParser is `SetExpr` plus one `Eval` on a parser built once, with `pi`, `e` and `pow`",
        "defined as the corpus uses them. Corpus: the lines of `bench/data/expressions.txt`;",
        "\"agree\" says whether both gave the same value. Instructions (Ir) are counted by callgrind",
        "inside `vardimo_measured_calls` only, per call, averaged over 20 calls after one warm-up",
        "call. Times are median CPU times of the Google Benchmark run. Ratios are muParser / ours.",
    )
    runs = google_benchmark(results, "eval_bench")
    counts_path = results / "eval_callgrind.tsv"
    if not runs or not counts_path.exists():
        return doc.missing("eval_bench or its callgrind counts (valgrind and muParser: make bench installs them)")
    check = command_output([str(build / "bench" / "eval_bench"), "--check"], "").splitlines()
    lines = {int(c.split("\t")[0]): c.split("\t") for c in check if c}
    rows = []
    worst = None
    our_total = peer_total = 0.0
    for row in counts_path.read_text().splitlines():
        line, ours_ir, peer_ir = (int(x) for x in row.split("\t"))
        ours = runs.get(f"Vardimo/{line}", {}).get("cpu")
        peer = runs.get(f"MuParser/{line}", {}).get("cpu")
        info = lines.get(line, ["", "?", "", "", ""])
        agree = "yes" if info[3] == info[4] else "no"
        ir_ratio = peer_ir / ours_ir
        if worst is None or ir_ratio < worst[0]:
            worst = (ir_ratio, line, ours_ir, peer_ir)
        if ours and peer:
            our_total += ours
            peer_total += peer
        rows.append(
            [
                line,
                info[1],
                agree,
                f"{ours:.0f}" if ours else "—",
                f"{peer:.0f}" if peer else "—",
                times(peer / ours) if ours and peer else "—",
                ours_ir,
                peer_ir,
                times(ir_ratio),
            ]
        )
    doc.table(
        ["line", "chars", "agree", "Vardimo ns", "muParser ns", "time ratio", "Vardimo Ir", "muParser Ir", "Ir ratio"],
        rows,
        ["---:", "---:", "---", "---:", "---:", "---:", "---:", "---:", "---:"],
    )
    ratio, line, ours_ir, peer_ir = worst
    doc.add(f"Smallest instruction ratio: {times(ratio)} (line {line}).", "")
    doc.goal(
        f"Evaluator, instructions per call, fewest-saving line ({line})",
        f"{ours_ir} Ir",
        "muParser",
        f"{peer_ir} Ir",
        f"{times(ratio)} fewer",
        "≥ 10× fewer on every line",
        ratio >= 10,
    )
    if our_total and peer_total:
        doc.goal(
            f"Evaluator, CPU time for the whole corpus ({len(rows)} lines)",
            time_text(our_total),
            "muParser",
            time_text(peer_total),
            faster(our_total, peer_total),
        )


def catalogue_section(doc, results):
    doc.section(
        "## Catalogue (`catalogue_bench`)",
        "Constructing `UnitCatalog` (every category and unit of the built-in table) on a",
        "`MemorySettingsStore`, destruction included; and one conversion through the catalogue.",
    )
    runs = google_benchmark(results, "catalogue_bench")
    if not runs:
        return doc.missing("catalogue_bench")
    build = runs["BM_BuildCatalogue"]
    convert = runs["BM_ConvertOnce"]
    doc.table(
        ["Benchmark", "CPU time", "wall time"],
        [
            ["`BM_BuildCatalogue` (whole table)", time_text(build["cpu"]), time_text(build["real"])],
            ["`BM_ConvertOnce` (select, set units, convert, format)", time_text(convert["cpu"]), time_text(convert["real"])],
        ],
    )
    doc.goal("Building the catalogue", time_text(build["cpu"]), goal="well under 1 ms (< 0.5 ms)", holds=build["cpu"] < 0.5e6)


def phrase_section(doc, results):
    doc.section(
        "## Phrases (`phrase_bench`)",
        "Reading a written conversion (\"5 ft 11 in to cm\", fourteen phrases in turn) with",
        "`PhraseReader` over the built-in table plus 1,000 custom units; the same with the result",
        "text; an unknown word with its suggestions; and building the reader's index once.",
    )
    runs = google_benchmark(results, "phrase_bench")
    if not runs:
        return doc.missing("phrase_bench")
    rows = [
        ("BM_ReadPhrase", "`BM_ReadPhrase` (read and resolve one phrase)"),
        ("BM_ReadPhraseAndFormat", "`BM_ReadPhraseAndFormat` (and its result text)"),
        ("BM_UnknownWordSuggestions", "`BM_UnknownWordSuggestions` (\"did you mean\")"),
        ("BM_BuildPhraseIndex", "`BM_BuildPhraseIndex` (once per catalogue state)"),
    ]
    doc.table(
        ["Benchmark", "CPU time", "wall time"],
        [[text, time_text(runs[name]["cpu"]), time_text(runs[name]["real"])] for name, text in rows],
    )
    read = runs["BM_ReadPhrase"]
    doc.goal("Reading a phrase", time_text(read["cpu"]), goal="< 20 µs", holds=read["cpu"] < 20e3)


def process_rounds(results, name):
    """Per program, its runs of NAME.tsv (bench/process_rounds.cpp) by round:
    {program: {round: (wall_us, cpu_us, max_rss_kb, minor_faults)}}."""
    path = results / f"{name}.tsv"
    if not path.exists():
        return {}
    runs = {}
    for line in path.read_text().splitlines():
        program, round_, wall, cpu, rss, faults = line.split("\t")
        runs.setdefault(program, {})[int(round_)] = (int(wall), int(cpu), int(rss), int(faults))
    return runs


def paired_ratio(ours, peer, field=0):
    """Median of the per-round ratios ours/peer (wall, or the given field), over rounds both ran."""
    rounds = sorted(set(ours) & set(peer))
    return statistics.median(ours[r][field] / peer[r][field] for r in rounds)


def spread_text(values, digits=2):
    """Median with the middle half's range, the spread to read a median by (µs in, ms out)."""
    q = statistics.quantiles(values, n=4) if len(values) > 1 else [values[0]] * 3
    return f"{statistics.median(values) / 1e3:.{digits}f} ms ({q[0] / 1e3:.{digits}f}–{q[2] / 1e3:.{digits}f})"


def cli_section(doc, results):
    doc.section(
        "## Command line (`cli_convert.sh`)",
        "`vardimo-cli convert 1 ft m` as a whole process against GNU `units -t '1 ft' m`, and",
        "`/bin/true` as the floor of starting a process. The three are started in turn within each",
        "round (`bench/process_rounds.cpp`: spawn to reaped exit, output to /dev/null), the order",
        "rotating from round to round, 10 rounds of warm-up. Wall time: median and the middle half;",
        "ratios are medians of the per-round ratios.",
    )
    answers = results / "cli_convert_answers.tsv"
    runs = process_rounds(results, "cli_convert_rounds")
    if len(runs) < 3:
        return doc.missing("cli_convert.sh (GNU units: make bench installs it)")
    if answers.exists():
        doc.table(
            ["Conversion", "`vardimo-cli convert`", "`units -t`"],
            [line.split("\t") for line in answers.read_text().splitlines()],
        )
    ours, peer, floor = runs["vardimo-cli"], runs["units"], runs["true"]
    rows = []
    for label, r in (("`vardimo-cli convert 1 ft m`", ours), ("`units -t '1 ft' m`", peer), ("`/bin/true`", floor)):
        values = [v for v in r.values()]
        rows.append(
            [
                label,
                spread_text([v[0] for v in values]),
                f"{statistics.median(v[1] for v in values) / 1e3:.2f} ms",
                f"{statistics.median(v[2] for v in values) / 1024:.1f} MiB",
                f"{statistics.median(v[3] for v in values):.0f}",
                len(values),
            ]
        )
    doc.table(["Command", "wall", "CPU", "peak memory", "page faults", "runs"], rows)
    ours_ms = statistics.median(v[0] for v in ours.values()) / 1e3
    to_peer = paired_ratio(peer, ours)
    to_floor = paired_ratio(ours, floor)
    doc.goal(
        "`vardimo-cli convert`, one process",
        f"{ours_ms:.2f} ms",
        "GNU `units -t`",
        f"{statistics.median(v[0] for v in peer.values()) / 1e3:.2f} ms",
        f"{times(to_peer)} faster",
        "≥ 2.5× faster",
        to_peer >= 2.5,
    )
    doc.goal(
        "`vardimo-cli convert`, one process",
        f"{ours_ms:.2f} ms",
        "`/bin/true` (floor)",
        f"{statistics.median(v[0] for v in floor.values()) / 1e3:.2f} ms",
        f"{times(to_floor)} the floor",
        "within 1.5× the floor",
        to_floor <= 1.5,
    )


def coords_section(doc, results):
    doc.section(
        "## Coordinates (`coords_bench`, `coords_accuracy.sh`)",
        "The UTM series of the Coordinate Conversion dialog (`LatLongToUtm`, `UtmToLatLong`) against",
        "GeographicLib on one grid: every 2° of latitude from −79° to 83° and every 3° of longitude,",
        "NAD83/WGS84. The inverse runs convert GeographicLib's UTM positions of the same points.",
        "Median CPU time per point.",
    )
    runs = google_benchmark(results, "coords_bench")
    if not runs:
        doc.missing("coords_bench (GeographicLib: make bench installs it)")
    else:
        rows = []
        for direction, label in (("Forward", "Forward (lat/long → UTM)"), ("Inverse", "Inverse (UTM → lat/long)")):
            ours = runs[f"BM_{direction}_Series"]["item"]
            peer = runs[f"BM_{direction}_GeographicLib_UTMUPS"]["item"]
            projection = runs[f"BM_{direction}_GeographicLib_TransverseMercator"]["item"]
            rows.append([label, time_text(ours), time_text(peer), faster(ours, peer), time_text(projection)])
            doc.goal(
                f"UTM, {direction.lower()}, per point",
                time_text(ours),
                "GeographicLib `UTMUPS`",
                time_text(peer),
                faster(ours, peer),
                "≥ 4× faster",
                peer / ours >= 4,
            )
        doc.table(
            ["Direction", "series", "GeographicLib `UTMUPS`", "ratio", "GeographicLib `TransverseMercator` (projection only)"],
            rows,
        )
    accuracy = results / "coords_accuracy.md"
    doc.add("### Accuracy", "")
    if not accuracy.exists():
        return doc.missing("coords_accuracy.sh")
    doc.add(
        "How far the series lies from GeographicLib's exact transverse Mercator",
        "(`TransverseMercatorExact` on the table's NAD83/WGS84 a and b, k0 = 0.9996). \"Forward\" is",
        "the distance between the series' grid position and the exact one; \"Inverse\" the geodesic",
        "distance between the true point and the series' inverse of its exact grid position.",
        "docs/PERFORMANCE.md says what this means for the three decimals the dialog shows.",
        "",
    )
    doc.add(*accuracy.read_text().rstrip().splitlines(), "")


def custom_store_section(doc, results):
    doc.section(
        "## Custom store, export and import (`custom_store_bench`)",
        "N custom units in N/1000 custom categories, one in three inverse. Import: a \".zvc\" file of",
        "N units into a fresh `FileSettingsStore` (one batch, one durable write of Vardimo.INI).",
        "Start-up load: open Vardimo.INI holding N units, read the preferences, build the catalogue,",
        "`LoadCustomizations`. Remove a category: `RemoveCategory` of one category of 1000 units",
        "from a store of N units. Median wall time, CPU time in brackets.",
    )
    runs = google_benchmark(results, "custom_store_bench")
    if not runs:
        return doc.missing("custom_store_bench")
    sizes = sorted({int(name.split("/")[1]) for name in runs if "/" in name})
    rows = []
    for n in sizes:
        cells = [f"{n:,}"]
        for bench in ("BM_Import", "BM_StartupLoad", "BM_RemoveCategory"):
            r = runs.get(f"{bench}/{n}")
            cells.append(f"{time_text(r['real'])} ({time_text(r['cpu'])})" if r else "—")
        rows.append(cells)
    doc.table(["N units", "Import", "Start-up load", "Remove a category"], rows)
    if len(sizes) >= 2:
        small, large = sizes[0], sizes[-1]
        growth = []
        for bench, label in (("BM_Import", "import"), ("BM_StartupLoad", "start-up load")):
            per_small = runs[f"{bench}/{small}"]["cpu"] / small
            per_large = runs[f"{bench}/{large}"]["cpu"] / large
            growth.append(f"{label} {times(per_large / per_small)}")
        doc.add(
            f"CPU time per unit at {large:,} against {small:,} units: " + ", ".join(growth) + " (1× is linear).",
            "",
        )
    for bench, label in (("BM_Import", "Import"), ("BM_StartupLoad", "Start-up load")):
        r = runs.get(f"{bench}/100000")
        if r:
            doc.goal(f"{label} of 100,000 custom units", time_text(r["real"]), goal="under 1 s", holds=r["real"] < 1e9)


def main_window_section(doc, results):
    doc.add("## Main window", "")
    doc.section(
        "### Start-up and peak memory (`startup.sh`)",
        "Each program is started by `first_paint` (`bench/first_paint.cpp`), which times it from",
        "`fork` to its first painted top-level window on the X display and then reads its peak",
        "resident memory (`VmHWM`). They run in turn, round after round, under one Xvfb server",
        "(1280×900×24). Vardimo starts on fresh settings with the full catalogue. The floor",
        "is `bench/bare_form.cpp`, a bare Qt 6 form with the form's widget mix (one window, a combo",
        "box, two list widgets of 30 rows, two line edits, four labels, a group box, a status bar)",
        "and no data. `bench/bare_window.cpp`, a bare window with the toolbar, tabs and tabbed panes",
        "around the form but empty lists, is shown beside it for scale. ConvertAll (Python, PyQt)",
        "is started the same way. First paint: median and the middle half; ratios are medians of",
        "the per-round ratios, so that the machine's slower and faster spells, which move every",
        "program of a round alike, do not pass for a difference between them.",
    )
    rounds = startup_rounds(results)
    if "bare" not in rounds or "vardimo" not in rounds:
        doc.missing("startup.sh (needs Xvfb, libx11-dev and the Qt program: make bench installs them)")
    else:
        runs = {name: list(by_round.values()) for name, by_round in rounds.items()}
        median = {name: (statistics.median(r[0] for r in rs), statistics.median(r[1] for r in rs)) for name, rs in runs.items()}
        # Each program against the bare form, first paint and peak memory, round by round.
        to_bare = {name: (paired_ratio(by_round, rounds["bare"]), paired_ratio(by_round, rounds["bare"], 1))
                   for name, by_round in rounds.items()}
        bare_ms, bare_kb = median["bare"]
        rows = []
        for name, label in (("vardimo", "Vardimo"), ("bare", "bare Qt form (floor)"),
                            ("bare_window", "bare Qt window with toolbar, tabs and panes"), ("convertall", "ConvertAll")):
            if name not in median:
                continue
            _, kb = median[name]
            rows.append([label, len(runs[name]), spread_text([r[0] * 1e3 for r in runs[name]], 0),
                         times(to_bare[name][0]), mib(kb), times(to_bare[name][1])])
        doc.table(["Program", "starts", "first paint", "vs bare form", "peak RSS", "vs bare form"], rows)
        ms, kb = median["vardimo"]
        paint_ratio, memory_ratio = to_bare["vardimo"]
        doc.goal("First paint of the main window", f"{ms:.0f} ms", "bare Qt form (floor)", f"{bare_ms:.0f} ms",
                 f"{times(paint_ratio)} the floor", "within 1.2× the floor", paint_ratio <= 1.2)
        if "bare_window" in median:
            window_ms, _ = median["bare_window"]
            doc.goal("First paint of the main window", f"{ms:.0f} ms", "bare Qt window with toolbar, tabs and panes",
                     f"{window_ms:.0f} ms", f"{times(paired_ratio(rounds['vardimo'], rounds['bare_window']))} its time")
        if "convertall" in median:
            peer_ms, peer_kb = median["convertall"]
            ratio = paired_ratio(rounds["convertall"], rounds["vardimo"])
            doc.goal("First paint of the main window", f"{ms:.0f} ms", "ConvertAll", f"{peer_ms:.0f} ms",
                     f"{times(ratio)} faster" if ratio >= 1 else f"{times(1 / ratio)} slower", "≥ 2.5× faster",
                     ratio >= 2.5)
        doc.goal("Peak memory of the main window", mib(kb), "bare Qt form (floor)", mib(bare_kb),
                 f"{times(memory_ratio)} the floor", "within 1.1× the floor", memory_ratio <= 1.1)
        if "convertall" in median:
            doc.goal("Peak memory of the main window", mib(kb), "ConvertAll", mib(peer_kb),
                     f"{times(paired_ratio(rounds['convertall'], rounds['vardimo'], 1))} less")

    keystroke_pixels_section(doc, results)

    doc.add("### Keystroke to output (`form_keystroke_bench`, `form_widget_bench`)", "")
    doc.add("One keystroke in the input box, Distance meter → foot; medians.", "")
    model = google_benchmark(results, "form_keystroke_bench")
    widget = google_benchmark(results, "form_widget_bench")
    rows = []
    described = (
        (model, "BM_KeystrokeModel", "the expression evaluator, conversion, formatting, the four texts, the history record and the History pane's 25 rows, without widgets"),
        (model, "BM_KeystrokeNumbers", "the same in \"Numbers\" (base conversion instead of the evaluator)"),
        (widget, "BM_KeystrokeWidget", "a key event into the real main window offscreen, timed until it is handled: the line edit, the model, output box, both labels and status pane (the repaint follows off the clock)"),
        (widget, "BM_KeystrokeWidgetPainted", "the same key event and the repaint it posts, into the offscreen backing store"),
    )
    for runs_of, name, what in described:
        r = runs_of.get(name)
        if r:
            if runs_of is widget:
                # Timed by the benchmark itself (the CPU figure would count the
                # repaint of both).
                rows.append([f"`{name}`", f"{time_text(r['real'])} wall", what])
            else:
                rows.append([f"`{name}`", f"{time_text(r['cpu'])} CPU ({time_text(r['real'])} wall)", what])
            # The goal is the handler's; the painted figure is for scale (the
            # keystroke to pixels row is the measure of the whole way).
            if name == "BM_KeystrokeWidgetPainted":
                doc.goal(f"Keystroke to output, `{name}`", time_text(r["real"]))
            else:
                doc.goal(f"Keystroke to output, `{name}`", time_text(r["real"]), goal="under 50 µs", holds=r["real"] < 50e3)
    if rows:
        doc.table(["Benchmark", "time per keystroke", "what it covers"], rows)
    else:
        doc.missing("form_keystroke_bench, form_widget_bench")

    doc.add("### All units at once (`all_units_bench`, `all_units_widget_bench`)", "")
    doc.add("One keystroke with the All Units pane's rows refilled: the input read once and written in",
            "every unit of the category, each as the output box writes it; medians.", "")
    every = google_benchmark(results, "all_units_bench")
    every.update(google_benchmark(results, "all_units_widget_bench"))
    rows = []
    for name, what in (("BM_AllUnitsRows/Distance100", "Distance, 100 units, meter typed"),
                       ("BM_AllUnitsRows/Numbers35", "Numbers, 35 bases, decimal typed"),
                       ("BM_AllUnitsPaneKeystroke", "a key event into the real main window offscreen with the pane shown on Distance: the whole keystroke, the pane's 100 list items included")):
        r = every.get(name)
        if r:
            rows.append([f"`{name}`", f"{time_text(r['cpu'])} CPU ({time_text(r['real'])} wall)", what])
            if name.endswith("Distance100"):
                doc.goal("All units pane, 100 units", time_text(r["real"]), goal="under 2 ms", holds=r["real"] < 2e6)
    if rows:
        doc.table(["Benchmark", "time per keystroke", "what it covers"], rows)
    else:
        doc.missing("all_units_bench")


def store_100k_section(doc, results):
    doc.section(
        "## A store of 100,000 custom units (`store_100k.sh`, `search_widget_bench`)",
        "The file of `custom_store_bench` (100 categories of 1000 units, one in three inverse), made",
        "at bench time. Import: `vardimo-cli import` of it into a fresh store as a whole process",
        "(`bench/process_rounds.cpp`, spawn to reaped exit), against `vardimo-cli categories` on no",
        "store as the floor. Start-up: `first_paint` under one Xvfb server, the first start after the",
        "import against a start on no store, in turn within each round (the order alternating);",
        "medians, and the median of the per-round differences. Writes: every replacement of",
        "Vardimo.INI that `first_paint --watch` sees before the first paint, after it, and after the",
        "SIGTERM that ends the program, on the first start after the import and on the start after",
        "it. Search: keystrokes into the Search Units box of the real main window offscreen with the",
        "store in memory, each followed by the view's layout and repaint; and the filter step alone.",
    )
    imports = process_rounds(results, "store_100k_import")
    if "import" in imports:
        rows = []
        for name, label in (("import", "`vardimo-cli import` of 100,000 units"), ("floor", "`vardimo-cli categories`, no store")):
            if name in imports:
                values = list(imports[name].values())
                rows.append([label, spread_text([v[0] for v in values]), f"{statistics.median(v[2] for v in values) / 1024:.1f} MiB", len(values)])
        doc.table(["Command", "wall", "peak memory", "runs"], rows)
        wall = statistics.median(v[0] for v in imports["import"].values())
        doc.goal("Import of 100,000 custom units, whole process", time_text(wall * 1e3), goal="≤ 1 s", holds=wall <= 1e6)
    else:
        doc.missing("store_100k.sh (import)")

    runs = startup_runs(results, "store_100k_startup.txt")
    if "empty" in runs and "store100k" in runs:
        empty, full = runs["empty"], runs["store100k"]
        paired = [f[0] - e[0] for e, f in zip(empty, full)]
        over = statistics.median(paired)
        empty_ms, empty_kb = statistics.median(r[0] for r in empty), statistics.median(r[1] for r in empty)
        full_ms, full_kb = statistics.median(r[0] for r in full), statistics.median(r[1] for r in full)
        doc.table(
            ["Store", "starts", "first paint", "over no store", "peak RSS", "vs no store"],
            [
                ["none", len(empty), f"{empty_ms:.0f} ms", "—", mib(empty_kb), "1.00×"],
                ["100,000 custom units, first start after the import", len(full), f"{full_ms:.0f} ms",
                 f"{over:+.0f} ms", mib(full_kb), times(full_kb / empty_kb)],
            ],
        )
        doc.goal("First paint with 100,000 custom units", f"{full_ms:.0f} ms", "no store", f"{empty_ms:.0f} ms",
                 f"{over:+.0f} ms", "≤ 150 ms over no store", over <= 150)
        doc.goal("Peak memory with 100,000 custom units", mib(full_kb), "no store", mib(empty_kb),
                 f"{times(full_kb / empty_kb)} its memory", "≤ 2× no store", full_kb <= 2 * empty_kb)
    else:
        doc.missing("store_100k.sh (start-up: needs Xvfb, libx11-dev and the Qt program)")

    writes = store_writes(results)
    if writes:
        labels = {"after_import": "first start after the import", "later_start": "the start after it"}
        doc.table(
            ["Start", "before the first paint", "after it", "at the exit"],
            [[labels.get(name, name), w.get("before_paint", "?"), w.get("after_paint", "?"), w.get("at_exit", "?")]
             for name, w in writes.items()],
        )
        exits = [w.get("at_exit") for w in writes.values()]
        # An exit that changed nothing (the same history and layout) writes nothing.
        doc.goal("Writes of the 100,000-unit store at exit", " and ".join(str(e) for e in exits),
                 goal="at most once per exit", holds=all(e is not None and e <= 1 for e in exits))
        before = [w.get("before_paint") for w in writes.values()]
        doc.goal("Writes of the 100,000-unit store before the first paint", " and ".join(str(b) for b in before),
                 goal="none", holds=all(b == 0 for b in before))
    else:
        doc.missing("store_100k.sh (writes)")

    search = google_benchmark(results, "search_widget_bench")
    rows = []
    for name, what in (("BM_SearchTypingWidget", "\"unit 4711\" typed into the empty box, per key: the first key looks at every row, the others narrow"),
                       ("BM_SearchBackspaceWidget", "\"unit 4\" + \"7\" and Backspace in turn: Backspace looks at every row again"),
                       ("BM_SearchTypingModel", "the filter step of `UnitSearch` alone, the keys of the first row")):
        r = search.get(name)
        if r and r["item"]:
            rows.append([f"`{name}`", f"{time_text(r['item'])} CPU", what])
    if rows:
        doc.table(["Benchmark", "per keystroke", "what it covers"], rows)
        for name in ("BM_SearchTypingWidget", "BM_SearchBackspaceWidget"):
            r = search.get(name)
            if r and r["item"]:
                doc.goal(f"Search keystroke, 100,000 custom units, `{name}`", time_text(r["item"]),
                         goal="≤ 5 ms", holds=r["item"] <= 5e6)
    else:
        doc.missing("search_widget_bench")


def keystroke_pixels_section(doc, results):
    doc.section(
        "### Keystroke to pixels, from outside (`startup.sh`)",
        "In the same starts, once the window has painted, `first_paint --keys` types into the",
        "focused input box through the XTest extension (\"5\" and BackSpace in turn) and times each",
        "key press to the first change of the output's pixels on the X server: the whole way from",
        "the key to the screen, event delivery, conversion, layout and painting included. The output",
        "pixels are learnt from outside as those typing changes, away from the text cursor, and of",
        "those the group nearest the input's rows (the output box, not a status line), so that each",
        "poll grabs only the output's box. The bare programs convert their first edit box into their",
        "second at each keystroke. Median of every keystroke, with the middle half.",
    )
    keys = keystroke_runs(results)
    if "bare" not in keys or "vardimo" not in keys:
        return doc.missing("keystrokes of startup.sh (needs libxtst-dev: make bench installs it)")
    rows = []
    for name, label in (("vardimo", "Vardimo"), ("bare", "bare Qt form (floor)"),
                        ("bare_window", "bare Qt window with toolbar, tabs and panes")):
        if name in keys:
            rows.append([label, len(keys[name]), spread_text([t * 1e3 for t in keys[name]])])
    doc.table(["Program", "keystrokes", "key to pixels"], rows)
    ours, bare = statistics.median(keys["vardimo"]), statistics.median(keys["bare"])
    doc.goal("Keystroke to pixels, from outside", f"{ours:.2f} ms", "bare Qt form (floor)", f"{bare:.2f} ms",
             f"{times(ours / bare)} the floor", "within 1.1× the floor", ours / bare <= 1.1)
    if "bare_window" in keys:
        window = statistics.median(keys["bare_window"])
        doc.goal("Keystroke to pixels, from outside", f"{ours:.2f} ms", "bare Qt window with toolbar, tabs and panes",
                 f"{window:.2f} ms", f"{times(ours / window)} its time")


def main():
    if len(sys.argv) != 3:
        sys.exit("usage: write-bench-readme.py BUILD_DIR README")
    build = Path(sys.argv[1]).resolve()
    results = build / "bench-results"
    readme = Path(sys.argv[2])

    body = Document()
    machine_section(body, build, results)
    sections = Document()
    format_section(sections, results)
    eval_section(sections, build, results)
    catalogue_section(sections, results)
    phrase_section(sections, results)
    cli_section(sections, results)
    coords_section(sections, results)
    custom_store_section(sections, results)
    main_window_section(sections, results)
    store_100k_section(sections, results)

    doc = Document()
    doc.add(
        "# Benchmarks",
        "",
        "Written by `make bench` (`scripts/run-benchmarks.sh`, then `scripts/write-bench-readme.py`)",
        "from one run of every benchmark: each figure is a median, and each peer was measured in the",
        "same run on the machine below. A Google Benchmark figure is the median of 9 repetitions, the",
        "repetitions of every benchmark of one program run in a random interleaved order, so that a",
        "peer in the same program (`std::to_chars`, muParser, GeographicLib) meets the same spells",
        "of the shared machine as ours. Do not edit by hand; change the scripts and run `make bench`.",
        "Benchmarks report figures; they never pass or fail and are not part of `make test`. What",
        "was changed to reach these figures, and what the accuracy table means, is in",
        "docs/PERFORMANCE.md.",
        "",
    )
    doc.lines.extend(body.lines)
    doc.add("## Summary", "")
    doc.table(["Measurement", "Vardimo", "Peer", "Peer's figure", "Ratio", "Goal", ""], sections.summary)
    doc.lines.extend(sections.lines)
    while doc.lines and doc.lines[-1] == "":
        doc.lines.pop()
    readme.write_text("\n".join(doc.lines) + "\n")


if __name__ == "__main__":
    main()
