#!/usr/bin/env bash
# Runs every benchmark of a bench build and prints the figures. Benchmarks
# report; they never pass or fail.
set -euo pipefail
build=${1:-build-bench}
root=$(cd "$(dirname "$0")/.." && pwd)
out="$build/bench-results"
mkdir -p "$out"
for exe in "$build"/bench/*_bench; do
  name=$(basename "$exe")
  echo "== $name"
  "$exe" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
    --benchmark_out="$out/$name.json" --benchmark_out_format=json
done
# Whole-process and comparison scripts (bench/*.sh) write their own tables.
for script in "$root"/bench/*.sh; do
  [ -e "$script" ] || continue
  echo "== $(basename "$script")"
  bash "$script" "$build"
done
