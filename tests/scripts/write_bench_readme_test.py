#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later

"""The writer of bench/README.md, on small made-up benchmark results.

make bench is not part of the test run, so this is what keeps the writer
reading the formats the benchmarks leave, rendering the goals of
bench/goals.toml and judging them right.
"""

import importlib.util
import json
import re
import stat
import subprocess
import sys
import tempfile
import tomllib
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
WRITER = ROOT / "scripts" / "write-bench-readme.py"
GOALS = ROOT / "bench" / "goals.toml"


def medians(*rows, **extra):
    """Google Benchmark JSON holding one median aggregate per (name, cpu ns,
    wall ns) or (name, cpu ns, wall ns, items per second)."""
    return {
        "context": {"mhz_per_cpu": 2600, **extra},
        "benchmarks": [
            {
                "name": f"{name}_median",
                "run_name": name,
                "run_type": "aggregate",
                "aggregate_name": "median",
                "cpu_time": cpu,
                "real_time": wall,
                "time_unit": "ns",
                **({"items_per_second": rate[0]} if rate else {}),
            }
            for name, cpu, wall, *rate in rows
        ]
        # Means and single repetitions are not medians and must be ignored.
        + [
            {
                "name": f"{rows[0][0]}_mean",
                "run_name": rows[0][0],
                "run_type": "aggregate",
                "aggregate_name": "mean",
                "cpu_time": 1e12,
                "real_time": 1e12,
                "time_unit": "ns",
            }
        ],
    }


class WriteBenchReadme(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.TemporaryDirectory()
        self.build = Path(self.dir.name) / "build"
        self.results = self.build / "bench-results"
        self.results.mkdir(parents=True)
        self.readme = Path(self.dir.name) / "README.md"

    def tearDown(self):
        self.dir.cleanup()

    def put(self, name, content):
        path = self.results / name
        path.write_text(content if isinstance(content, str) else json.dumps(content))

    def write(self, goals=None):
        extra = [str(goals)] if goals else []
        done = subprocess.run(
            [sys.executable, str(WRITER), str(self.build), str(self.readme), *extra], capture_output=True, text=True
        )
        self.assertEqual(done.returncode, 0, done.stderr)
        return self.readme.read_text()

    def summary_row(self, text, starts_with):
        rows = [line for line in text.splitlines() if line.startswith("| " + starts_with)]
        self.assertTrue(rows, f"no summary row starting {starts_with!r}")
        return rows[0]

    def test_ratios_against_peers_and_goals(self):
        # Figures per value (1,024 values an iteration): the goal is on the
        # time per item, 60 ns against 30 ns, not the iteration's CPU time.
        self.put(
            "format_result_bench.json",
            medians(
                ("BM_FormatResult/0", 600, 610, 1e9 / 60), ("BM_ToChars/0", 300, 300, 1e9 / 30),
                ("BM_Snprintf/0", 1500, 1500, 1e9 / 150),
                ("BM_FormatResult/1", 300, 300, 1e9 / 36), ("BM_ToChars/1", 300, 300, 1e9 / 30),
                ("BM_Snprintf/1", 1500, 1500, 1e9 / 150),
                ("BM_FormatResult/2", 390, 390, 1e9 / 36), ("BM_ToChars/2", 300, 300, 1e9 / 30),
                ("BM_Snprintf/2", 1500, 1500, 1e9 / 150),
                ("BM_FormatResultString/0", 700, 700, 1e9 / 70), ("BM_FormatResultString/1", 500, 500, 1e9 / 50),
                ("BM_FormatResultString/2", 500, 500, 1e9 / 50),
            ),
        )
        self.put("format_result_bench_load.txt", "start 1.50 2.25 3.00 cpus=6,7\nend 0.75 1.00 1.25 cpus=6,7\n")
        # Three rounds; the per-round ratios' medians are 3.00 and 2.50 for
        # convert, 5.00 (met) and 1.25 (met) for the phrase.
        self.put(
            "cli_convert_rounds.tsv",
            "vardimo-cli\t0\t2000\t1500\t2048\t100\nphrase\t0\t1000\t900\t2048\t100\n"
            "units\t0\t6000\t5000\t4096\t200\nunits_phrase\t0\t5000\t5000\t4096\t200\n"
            "true\t0\t800\t400\t1024\t50\n"
            "phrase\t1\t1100\t900\t2048\t100\nunits\t1\t6600\t5000\t4096\t200\n"
            "units_phrase\t1\t5500\t5000\t4096\t200\ntrue\t1\t880\t400\t1024\t50\n"
            "vardimo-cli\t1\t2200\t1500\t2048\t100\n"
            "units\t2\t5000\t5000\t4096\t200\nunits_phrase\t2\t4000\t5000\t4096\t200\n"
            "true\t2\t700\t400\t1024\t50\nvardimo-cli\t2\t2100\t1500\t2048\t100\n"
            "phrase\t2\t900\t900\t2048\t100\n",
        )
        self.put("cli_convert_answers.tsv", "1 ft m\t0.3048\t0.3048\n")
        # Three rounds; a start that never painted (-1) is left out, and a
        # ratio is taken within each round that has both programs. The
        # keystrokes of all starts count together (medians 2.4 and 2.05 ms); a
        # start whose typing found no output ("none") adds none.
        # The fully drawn window is judged apart from its first pixels: 66 / 50
        # and 63 / 48 in their rounds, 1.31x, misses 1.15x while the first
        # pixels are 1.19x. The order of the programs rotates from round to
        # round; a round begins where a program comes again.
        self.put(
            "startup.txt",
            "vardimo first_paint_ms=60 drawn_ms=66 peak_rss_kb=40000 keys_ms=2.2,2.4,9.0\n"
            "bare first_paint_ms=50 drawn_ms=50 peak_rss_kb=32000 keys_ms=2.0,1.9\n"
            "bare_window first_paint_ms=55 drawn_ms=55 peak_rss_kb=33000 keys_ms=1.8,1.7\n"
            "convertall first_paint_ms=160 drawn_ms=170 peak_rss_kb=100000\n"
            "bare first_paint_ms=48 drawn_ms=48 peak_rss_kb=32100 keys_ms=none\n"
            "convertall first_paint_ms=150 drawn_ms=150 peak_rss_kb=100000\n"
            "vardimo first_paint_ms=57 drawn_ms=63 peak_rss_kb=40100 keys_ms=2.5,2.3\n"
            "vardimo first_paint_ms=-1 drawn_ms=-1 peak_rss_kb=0\n"
            "bare first_paint_ms=52 drawn_ms=52 peak_rss_kb=31900 keys_ms=2.1,8.0\n",
        )
        # The widget keystroke times itself: the handler against its goal, the
        # repaint beside it without one.
        self.put("form_widget_bench.json",
                 medians(("BM_KeystrokeWidget/manual_time", 200000, 20000),
                         ("BM_KeystrokeWidgetPainted/manual_time", 200000, 170000)))
        # Line 2 saves only 9x the instructions: the goal of 10x on every line is missed.
        self.put("eval_callgrind.tsv", "1\t100\t5000\n2\t1000\t9000\n")
        self.put("eval_bench.json", medians(("Vardimo/1", 20, 20), ("MuParser/1", 1000, 1000)))
        checker = self.build / "bench" / "eval_bench"
        checker.parent.mkdir()
        checker.write_text("#!/bin/sh\nprintf '1\\t1\\t0\\t1\\t1\\n2\\t4\\t0\\t2\\t2.5\\n'\n")
        checker.chmod(checker.stat().st_mode | stat.S_IXUSR)

        text = self.write()

        self.assertIn("## Machine", text)
        self.assertIn("2600 MHz", text)
        row = self.summary_row(text, "`FormatResultTo`, AutoFormat")
        self.assertIn("60.0 ns", row)
        self.assertIn("2.00× its time", row)
        self.assertIn("**missed**", row)
        # 1.2x exactly is still within the goal, by the time per value (the
        # iterations' CPU times alone would give 1.00x and 1.30x).
        self.assertIn("1.20× its time | within 1.2× | met |", self.summary_row(text, "`FormatResultTo`, Scientific"))
        self.assertIn("1.20× its time | within 1.2× | met |", self.summary_row(text, "`FormatResultTo`, Fixed"))
        self.assertIn("Load average (1, 5, 15 min): 1.50 2.25 3.00 at the start, 0.75 1.00 1.25 at the end; "
                      "pinned to CPUs 6,7.", text)

        rows = [line for line in text.splitlines() if line.startswith("| `vardimo-cli convert 1 ft m`, one process")]
        self.assertEqual(len(rows), 2)
        self.assertIn("3.00× faster", rows[0])
        self.assertIn("**missed**", rows[0])  # the goal is 4x
        self.assertIn("2.50× the floor", rows[1])
        self.assertIn("**missed**", rows[1])
        rows = [line for line in text.splitlines() if line.startswith('| `vardimo-cli "5 ft 11 in to cm"`, one process')]
        self.assertEqual(len(rows), 2)
        self.assertIn("| 1.00 ms | GNU `units -t '5 ft + 11 in' cm` | 5.00 ms | 5.00× faster | ≥ 4× faster | met |",
                      rows[0])
        self.assertIn("1.25× the floor | within 1.3× the floor | met |", rows[1])
        self.assertIn('| `vardimo-cli "5 ft 11 in to cm"` | 1.00 ms (', text)

        paint = [line for line in text.splitlines() if line.startswith("| First pixels")]
        # 60 / 50 and 57 / 48 in their rounds; the medians' ratio, 58.5 / 50,
        # would take the third round's bare start against none of ours.
        self.assertIn("1.19× the floor", paint[0])
        self.assertIn("**missed**", paint[0])  # within 1.1x
        row = self.summary_row(text, "Fully drawn main window")
        self.assertIn("| 64 ms | bare Qt form (floor) | 50 ms | 1.32× the floor | within 1.15× the floor | **missed** |",
                      row)
        # The bare window with toolbar, tabs and panes is shown for scale, with no goal.
        self.assertIn("bare Qt window with toolbar, tabs and panes | 55 ms | 1.09× its time | — | — |", paint[1])
        self.assertIn("2.65× faster", paint[2])  # 160 / 60 and 150 / 57
        self.assertIn("| met |", paint[2])
        self.assertIn("| Vardimo | 2 |", text)  # the start that never painted is dropped
        # Peak memory 1.25x the floor misses the goal of 1.1x.
        self.assertIn("**missed**", self.summary_row(text, "Peak memory of the main window | 39.1 MiB | bare"))

        row = self.summary_row(text, "Keystroke to pixels")
        self.assertIn("2.40 ms", row)
        self.assertIn("2.05 ms", row)
        self.assertIn("1.17× the floor", row)
        self.assertIn("**missed**", row)
        self.assertIn("| Vardimo | 5 | 2.40 ms", text)
        self.assertIn("| bare Qt form (floor) | 4 | 2.05 ms", text)
        self.assertIn("| bare Qt window with toolbar, tabs and panes | 2 | 1.75 ms", text)
        rows = [line for line in text.splitlines() if line.startswith("| Keystroke to pixels")]
        self.assertIn("1.37× its time | — | — |", rows[1])  # 2.40 / 1.75

        row = self.summary_row(text, "Keystroke to output, `BM_KeystrokeWidget` ")
        self.assertIn("20.0 µs | — | — | — | under 50 µs | met |", row)
        row = self.summary_row(text, "Keystroke to output, `BM_KeystrokeWidgetPainted`")
        self.assertIn("170 µs | — | — | — | — | — |", row)
        self.assertIn("| `BM_KeystrokeWidget` | 20.0 µs wall |", text)

        row = self.summary_row(text, "Evaluator, instructions")
        self.assertIn("line (2)", row)
        self.assertIn("9.00× fewer", row)
        self.assertIn("**missed**", row)
        self.assertIn("| 2 | 4 | no |", text)  # the two evaluators disagreed on line 2

    def test_store_of_100k_units_against_its_goals(self):
        # Import medians 0.9 s (met); the floor is not judged.
        self.put(
            "store_100k_import.tsv",
            "import\t0\t900000\t800000\t90000\t10\nfloor\t0\t3000\t2000\t2048\t5\n"
            "floor\t1\t3000\t2000\t2048\t5\nimport\t1\t1300000\t800000\t90000\t10\n"
            "import\t2\t800000\t800000\t90000\t10\nfloor\t2\t3000\t2000\t2048\t5\n",
        )
        # Per-round differences 40, 60, 60: the median, 60 ms, misses 50;
        # the medians of each side alone (240 - 200) would have met it.
        self.put(
            "store_100k_startup.txt",
            "empty first_paint_ms=200 peak_rss_kb=40000\nstore100k first_paint_ms=240 peak_rss_kb=61000\n"
            "store100k first_paint_ms=170 peak_rss_kb=59000\nempty first_paint_ms=110 peak_rss_kb=40000\n"
            "empty first_paint_ms=210 peak_rss_kb=40000\nstore100k first_paint_ms=270 peak_rss_kb=60000\n",
        )
        # Per round the store's `convert 1 foot meter` takes 1.25, 1.1 and 1.5
        # times the empty store's: 1.25x misses 1.2x (the medians' ratio,
        # 1100 / 1000, would meet it); two custom units take 4.8 ms at the
        # median, within 5 ms.
        self.put(
            "store_100k_convert.tsv",
            "empty\t0\t800\t700\t2048\t60\nstore100k\t0\t1000\t900\t2048\t70\ncustom100k\t0\t4800\t4700\t9000\t90\n"
            "true\t0\t500\t400\t1024\t50\n"
            "store100k\t1\t1100\t900\t2048\t70\ncustom100k\t1\t4900\t4700\t9000\t90\ntrue\t1\t500\t400\t1024\t50\n"
            "empty\t1\t1000\t700\t2048\t60\n"
            "custom100k\t2\t4700\t4700\t9000\t90\ntrue\t2\t500\t400\t1024\t50\nempty\t2\t1100\t700\t2048\t60\n"
            "store100k\t2\t1650\t900\t2048\t70\n",
        )
        # The first start after the import writes after its paint: met; an
        # exit that writes nothing is fine, one that writes twice is not.
        self.put(
            "store_100k_writes.txt",
            "after_import first_paint_ms=300 peak_rss_kb=1 writes_before_paint=0 writes_after_paint=1 writes_at_exit=1\n"
            "later_start first_paint_ms=300 peak_rss_kb=1 writes_before_paint=0 writes_after_paint=0 writes_at_exit=2\n"
            "third_start first_paint_ms=300 peak_rss_kb=1 writes_before_paint=0 writes_after_paint=0 writes_at_exit=0\n",
        )
        self.put(
            "search_widget_bench.json",
            {
                "benchmarks": [
                    {"name": n, "run_name": n, "run_type": "aggregate", "aggregate_name": "median",
                     "cpu_time": cpu, "real_time": cpu, "time_unit": "ms", "items_per_second": rate}
                    for n, cpu, rate in (("BM_SearchTypingWidget", 18, 500.0),
                                         ("BM_SearchBackspaceWidget", 6, 1e3 / 6),
                                         ("BM_SearchTypingModel", 1, 9e3))
                ]
            },
        )

        text = self.write()

        row = self.summary_row(text, "Import of 100,000 custom units, whole process")
        self.assertIn("900 ms", row)
        self.assertIn("| met |", row)
        row = self.summary_row(text, "`vardimo-cli convert 1 foot meter` with 100,000 custom units")
        self.assertIn("| 1.10 ms | no store | 1.00 ms | 1.25× its time | ≤ 1.2× no store | **missed** |", row)
        row = self.summary_row(text, "`vardimo-cli convert` of two custom units")
        self.assertIn("| 4.80 ms | — | — | — | ≤ 5 ms | met |", row)
        self.assertIn('| `convert 1 "custom unit 5" "custom unit 7"`, 100,000 custom units | 4.80 ms (', text)
        row = self.summary_row(text, "First paint with 100,000 custom units")
        self.assertIn("+60 ms", row)
        self.assertIn("**missed**", row)
        row = self.summary_row(text, "Peak memory with 100,000 custom units")
        self.assertIn("1.50× its memory", row)  # 60000 / 40000 is still within 1.5x
        self.assertIn("| met |", row)
        row = self.summary_row(text, "Writes of the 100,000-unit store at exit")
        self.assertIn("1 and 2 and 0", row)
        self.assertIn("**missed**", row)
        self.assertIn("| met |", self.summary_row(text, "Writes of the 100,000-unit store before the first paint"))
        row = self.summary_row(text, "Search keystroke, 100,000 custom units, `BM_SearchTypingWidget`")
        self.assertIn("2.00 ms", row)
        self.assertIn("| met |", row)
        row = self.summary_row(text, "Search keystroke, 100,000 custom units, `BM_SearchBackspaceWidget`")
        self.assertIn("6.00 ms", row)
        self.assertIn("**missed**", row)

    def test_search_keys_from_outside_by_kind(self):
        # Each start times one first key and lists of the others; the keys of
        # every start of a store count together. A start whose first key
        # changed nothing ("none") adds no first key.
        self.put(
            "search_keys.txt",
            "units100k first_paint_ms=80 drawn_ms=120 peak_rss_kb=69000 search_first_ms=2.9 search_first_done_ms=3.5 "
            "search_narrow_ms=2.0,3.5,3.6 search_narrow_done_ms=2.0,3.5,3.6 search_back_ms=3.0,2.0 "
            "search_back_done_ms=3.0,2.0\n"
            "units1k first_paint_ms=40 drawn_ms=48 peak_rss_kb=37000 search_first_ms=4.0 search_first_done_ms=4.0 "
            "search_narrow_ms=1.0,1.5 search_narrow_done_ms=1.0,1.5 search_back_ms=1.2 search_back_done_ms=1.2\n"
            "units1k first_paint_ms=41 drawn_ms=49 peak_rss_kb=37000 search_first_ms=5.0 search_first_done_ms=5.0 "
            "search_narrow_ms=2.5 search_narrow_done_ms=2.5 search_back_ms=1.4,1.3 search_back_done_ms=1.4,1.3\n"
            "units100k first_paint_ms=82 drawn_ms=121 peak_rss_kb=69000 search_first_ms=none search_first_done_ms=none "
            "search_narrow_ms=3.1 search_narrow_done_ms=3.1 search_back_ms=3.5,3.0 search_back_done_ms=3.5,3.0\n",
        )

        text = self.write()

        row = self.summary_row(text, "Search key from outside, 100,000 custom units, first key")
        self.assertIn("| 2.90 ms | — | — | — | ≤ 3 ms | met |", row)
        row = self.summary_row(text, "Search key from outside, 100,000 custom units, narrowing")
        self.assertIn("| 3.30 ms | — | — | — | ≤ 3 ms | **missed** |", row)  # 2.0, 3.1, 3.5 and 3.6
        row = self.summary_row(text, "Search key from outside, 100,000 custom units, BackSpace")
        self.assertIn("| 3.00 ms | — | — | — | ≤ 3 ms | met |", row)  # the bound itself
        # With 1,000 units for scale, without a goal.
        row = self.summary_row(text, "Search key from outside, 1,000 custom units, first key")
        self.assertIn("| 4.50 ms | — | — | — | — | — |", row)
        self.assertIn("| 100,000 custom units | first key | 1 | 2.90 ms (2.90–2.90) | 3.50 ms (3.50–3.50) |", text)
        self.assertIn("| 1,000 custom units | BackSpace | 3 | 1.30 ms (", text)

    def test_missing_results_are_named_not_fatal(self):
        text = self.write()
        for section in ("format_result_bench", "eval_bench", "catalogue_bench", "cli_convert.sh",
                        "coords_bench", "custom_store_bench", "startup.sh", "keystrokes of startup.sh",
                        "store_100k.sh", "store_100k.sh (command line)", "search_widget_bench",
                        "search_keys.sh"):
            self.assertIn(f"Not measured in this run: {section}", text)
        summary = text.split("## Summary", 1)[1].split("\n## ", 1)[0]
        self.assertNotIn("| met |", summary)
        self.assertNotIn("Load average (1, 5, 15 min):", text.split("## Summary", 1)[1])

    def test_a_new_benchmark_is_rows_of_the_goals_file(self):
        goals = Path(self.dir.name) / "goals.toml"
        goals.write_text(
            """
[columns]
"made_up_rounds.tsv" = ["program", "round", "wall_us"]

[[section]]
heading = "## Made up (`made_up.sh`)"
about = "A benchmark that exists only in this test."
results = "made_up_rounds.tsv"
load = ["made_up_load.txt", "made_up_bench_load.txt", "never_left_load.txt"]

[[section.table]]
missing = "made_up.sh"
header = ["Program", "runs", "wall", "against the peer"]
rows = [["ours", "{ours wall_us | runs}", "{ours wall_us | spread}", "{ours wall_us vs peer wall_us}"],
        ["a program that did not run", "{absent wall_us | runs}", "", ""]]

[[section.goal]]
measurement = "Made up, against its peer"
ours = "ours wall_us"
shown = "ms2"
peer = "the peer"
peer_figure = "peer wall_us"
compare = "faster"
goal = "≥ 2× faster"
holds = ">= 2"

[[section.goal]]
measurement = "Made up, over its peer"
ours = "ours wall_us"
shown = "ms2"
peer = "the peer"
peer_figure = "peer wall_us"
compare = "over"
goal = "≤ 1 ms over"
holds = "<= 1 ms"

[[section.goal]]
measurement = "Made up, alone"
ours = "ours wall_us"
goal = "under 2.6 ms"
holds = "< 2.6 ms"

[[section]]
heading = "## Not run (`not_run.sh`)"
results = "not_run.tsv"

[[section.table]]
missing = "not_run.sh"
header = ["Program", "wall"]
rows = [["ours", "{ours wall_us}"]]

[[section.goal]]
measurement = "Not run, alone"
ours = "ours wall_us"
goal = "under 1 s"
holds = "< 1 s"
"""
        )
        # Per round ours takes 2.0, 1.875 and 1.3 times the peer's time: the
        # median, 1.88x, is slower (the medians' ratio, 2600 / 1600, would be
        # 1.63x); ours is over by 1000, 1400 and 600 µs, 1 ms at the median.
        # Two programs' loads, one named after its file; the load of a
        # program that left none is left out.
        self.put("made_up_load.txt", "start 4.00 3.00 2.00 cpus=0,1\nend 5.00 3.50 2.10 cpus=0,1\n")
        self.put("made_up_bench_load.txt", "start 1.00 1.00 1.00\n")
        self.put(
            "made_up_rounds.tsv",
            "ours\t0\t2000\npeer\t0\t1000\npeer\t1\t1600\nours\t1\t3000\nours\t2\t2600\npeer\t2\t2000\n",
        )

        text = self.write(goals)

        self.assertIn(
            "## Made up (`made_up.sh`)\n\nA benchmark that exists only in this test.\n\n"
            "Load average (1, 5, 15 min) of `made_up`: 4.00 3.00 2.00 at the start, 5.00 3.50 2.10 at the end; "
            "pinned to CPUs 0,1.\n\n"
            "Load average (1, 5, 15 min) of `made_up_bench`: 1.00 1.00 1.00 at the start.\n\n| Program |",
            text,
        )
        self.assertIn("| ours | 3 | 2.60 ms (", text)
        self.assertIn("| 1.88× slower |", text)
        self.assertNotIn("a program that did not run", text)
        row = self.summary_row(text, "Made up, against its peer")
        self.assertIn("| 2.60 ms | the peer | 1.60 ms | 1.88× slower | ≥ 2× faster | **missed** |", row)
        row = self.summary_row(text, "Made up, over its peer")
        self.assertIn("| +1.00 ms | ≤ 1 ms over | met |", row)  # the bound itself still holds
        # A strict bound: 2.6 ms is not under 2.6 ms.
        self.assertIn("| 2.60 ms | — | — | — | under 2.6 ms | **missed** |", self.summary_row(text, "Made up, alone"))
        self.assertIn("Not measured in this run: not_run.sh.", text)
        self.assertNotIn("Not run, alone", text)
        # Only what the goals file names is written.
        self.assertNotIn("format_result_bench", text)

    def test_goals_file_names_only_results_the_benchmarks_leave(self):
        # A benchmark renamed or a result file renamed in a script would leave
        # its rows "not measured" for ever without a word; a goal the fixtures
        # above do not reach must still be one the writer can judge.
        source = importlib.util.spec_from_file_location("writer", WRITER)
        writer = importlib.util.module_from_spec(source)
        source.loader.exec_module(writer)
        goals = tomllib.loads(GOALS.read_text())
        scripts = "".join(path.read_text() for path in (ROOT / "bench").glob("*.sh"))
        named = set(goals["columns"])
        for section in goals["section"]:
            loads = section.get("load", [])
            texts = [section.get("results"), *([loads] if isinstance(loads, str) else loads)]
            for table in section.get("table", []):
                texts += [table.get("results"), table.get("file")]
                texts += re.findall(r"\{([^{}]+)\}", json.dumps(table.get("rows", [])) + table.get("note", ""))
            for goal in section.get("goal", []):
                texts += [goal.get("ours"), goal.get("peer_figure")]
                self.assertTrue(goal.get("measurement"), goal)
                self.assertEqual("holds" in goal, "goal" in goal, goal["measurement"])
                self.assertEqual("peer_figure" in goal, "compare" in goal, goal["measurement"])
                if "compare" in goal:
                    self.assertIn(goal["compare"], writer.COMPARISONS, goal["measurement"])
                if "holds" in goal:
                    self.assertTrue(writer.HOLDS.fullmatch(goal["holds"]), goal["measurement"])
                self.assertIn(goal.get("over", "each"), ("each", "sum", "worst"), goal["measurement"])
            named |= {w for t in texts if t for w in t.split() if re.search(r"\.(json|tsv|txt|md)$", w)}
        self.assertIn("startup.txt", named)
        for name in named:
            # scripts/run-benchmarks.sh leaves the load of each Google Benchmark program.
            if name.endswith("_bench_load.txt"):
                self.assertTrue((ROOT / "bench" / (name[: -len("_load.txt")] + ".cpp")).exists(), name)
            elif name.endswith(".json"):
                self.assertTrue((ROOT / "bench" / (name[: -len(".json")] + ".cpp")).exists(), name)
            else:
                self.assertIn(name, scripts, f"no bench/*.sh leaves {name}")


if __name__ == "__main__":
    unittest.main()
