#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs every benchmark of a bench build, then writes bench/README.md from what
# this run measured (scripts/write-bench-readme.py). Benchmarks report; they
# never pass or fail.
#   run-benchmarks.sh [BUILD_DIR] [README]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
# pinned and load_average: every benchmark runs on the same cores.
. "$root/bench/common.bash"
build=${1:-build-bench}
readme=${2:-$root/bench/README.md}
out="$build/bench-results"
# Figures of an earlier run must not end up beside this run's.
rm -rf "$out"
mkdir -p "$out"
date -u +%Y-%m-%dT%H:%M:%SZ >"$out/started"
cut -d' ' -f1-3 /proc/loadavg >"$out/loadavg.start"

# Ours and a peer in the same program are compared by their medians: their
# repetitions are interleaved in a random order, so that a slow spell of the
# shared machine does not fall on one side alone (run one after the other,
# FormatResultTo once came out at 1.8x the time of std::to_chars; interleaved,
# the same build at 1.1x).
for exe in "$build"/bench/*_bench; do
  name=$(basename "$exe")
  echo "== $name"
  load_average "$out/${name}_load.txt" start
  pinned "$exe" --benchmark_repetitions=9 --benchmark_enable_random_interleaving=true \
    --benchmark_min_time=0.2 --benchmark_report_aggregates_only=true \
    --benchmark_out="$out/$name.json" --benchmark_out_format=json
  load_average "$out/${name}_load.txt" end
done
# Whole-process and comparison scripts (bench/*.sh) leave their results in $out.
for script in "$root"/bench/*.sh; do
  echo "== $(basename "$script")"
  bash "$script" "$build"
done

date -u +%Y-%m-%dT%H:%M:%SZ >"$out/finished"
cut -d' ' -f1-3 /proc/loadavg >"$out/loadavg.end"
python3 "$root/scripts/write-bench-readme.py" "$build" "$readme"
echo "== wrote $readme"
