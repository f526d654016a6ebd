#!/usr/bin/env bash
# Instructions per call of the evaluator and of muParser on every line of the
# input-box corpus, counted by callgrind (they repeat within 0.5% from run to
# run; times on a shared machine do not). When the Google Benchmark run left
# its JSON (scripts/run-benchmarks.sh), the table also gets the time ratio.
#   eval_callgrind.sh BUILD_DIR
set -euo pipefail
build=${1:-build-bench}
exe="$build/bench/eval_bench"
out="$build/bench-results"
calls=${EVAL_CALLGRIND_CALLS:-20}
mkdir -p "$out"
if [[ ! -x "$exe" ]]; then
  echo "no $exe"; exit 0
fi
if ! command -v valgrind >/dev/null; then
  echo "valgrind missing (scripts/install-deps.sh --bench)"; exit 0
fi
lines=$("$exe" --check | wc -l)
counts="$out/eval_callgrind.tsv"
: >"$counts"
for ((line = 1; line <= lines; ++line)); do
  row="$line"
  for impl in vardimo muparser; do
    file="$out/callgrind.eval.$impl.$line"
    valgrind --tool=callgrind --toggle-collect=vardimo_measured_calls \
      --callgrind-out-file="$file" "$exe" --measure="$impl:$line:$calls" >/dev/null 2>&1
    total=$(sed -n 's/^totals: *\([0-9]*\).*/\1/p' "$file")
    row+=$'\t'$((total / calls))
    rm -f "$file"
  done
  echo "$row" >>"$counts"
done
python3 - "$exe" "$counts" "$out/eval_bench.json" <<'PY'
import json, os, subprocess, sys
exe, counts, bench_json = sys.argv[1:4]
check = [l.split('\t') for l in subprocess.run([exe, '--check'], capture_output=True, text=True).stdout.splitlines()]
times = {}
if os.path.exists(bench_json):
    for b in json.load(open(bench_json))['benchmarks']:
        if b.get('aggregate_name', 'median') == 'median' and b.get('run_type') in ('aggregate', 'iteration'):
            times[b['run_name'] if 'run_name' in b else b['name']] = b['cpu_time']
print('| line | chars | Vardimo ns (CPU) | muParser ns (CPU) | time ratio | Vardimo Ir | muParser Ir | Ir ratio |')
print('|---:|---:|---:|---:|---:|---:|---:|---:|')
worst = None
for row, c in zip((l.split('\t') for l in open(counts).read().splitlines()), check):
    line, ours, theirs = int(row[0]), int(row[1]), int(row[2])
    ratio = theirs / ours
    worst = ratio if worst is None else min(worst, ratio)
    tv, tm = times.get(f'Vardimo/{line}'), times.get(f'MuParser/{line}')
    tcell = (f'{tv:.0f} | {tm:.0f} | {tm / tv:.1f}x') if tv and tm else '- | - | -'
    print(f'| {line} | {c[1]} | {tcell} | {ours} | {theirs} | {ratio:.1f}x |')
print(f'\nSmallest instruction ratio (muParser / Vardimo): {worst:.1f}x')
PY
