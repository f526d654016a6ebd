#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later

# Instructions per call of the evaluator and of muParser on every line of the
# input-box corpus, counted by callgrind (they repeat within 0.5% from run to
# run; times on a shared machine do not). Leaves one row per corpus line,
# "line<TAB>ours<TAB>muParser", in BUILD_DIR/bench-results/eval_callgrind.tsv.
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
printf 'line\tVardimo Ir\tmuParser Ir\n'
cat "$counts"
