#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds every fuzz target of tests/fuzz (<name>_fuzz.cpp) with clang,
# libFuzzer, AddressSanitizer and UndefinedBehaviorSanitizer, and runs each for
# SECONDS (the evaluator, whose input space is the largest) or three quarters
# of SECONDS (every other target) over a working copy of its seed corpus tests/fuzz/corpus/<name>
# (with tests/fuzz/<name>.dict when there is one). Fails when any target
# reports a crash, a leak, a timeout or undefined behaviour; the input that
# did it is left in BUILD_DIR/fuzz-artifacts/<name>/.
#   run-fuzzers.sh BUILD_DIR SECONDS
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-build-fuzz}
seconds=${2:-60}

export CC=clang CXX=clang++
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++ -DVARDIMO_GUI=OFF -DVARDIMO_TESTS=OFF -DVARDIMO_FUZZ=ON
cmake --build "$build" --target fuzzers -j "${JOBS:-2}"

# Sanitizer reports end the run at once (-fno-sanitize-recover); these make
# sure the leak check runs and that a report names its source line.
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1:symbolize=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1}

failed=()
for source in "$root"/tests/fuzz/*_fuzz.cpp; do
  target=$(basename "$source" .cpp)
  name=${target%_fuzz}
  work="$build/fuzz-corpus/$name"
  artifacts="$build/fuzz-artifacts/$name"
  log="$build/fuzz-logs/$target.log"
  mkdir -p "$work" "$artifacts" "$(dirname "$log")"
  budget=$seconds
  if [[ $name != eval ]]; then
    budget=$(((seconds * 3 + 3) / 4))
  fi
  options=(-max_total_time="$budget" -timeout=10 -rss_limit_mb=2048 -max_len=4096
           -print_final_stats=1 -close_fd_mask=1 -artifact_prefix="$artifacts/")
  if [[ -f "$root/tests/fuzz/$name.dict" ]]; then
    options+=(-dict="$root/tests/fuzz/$name.dict")
  fi
  echo "== $target: ${budget}s"
  status=0
  corpora=("$work")
  if [[ -d "$root/tests/fuzz/corpus/$name" ]]; then
    corpora+=("$root/tests/fuzz/corpus/$name")
  fi
  "$build/tests/fuzz/$target" "${options[@]}" "${corpora[@]}" >"$log" 2>&1 || status=$?
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|#[0-9]+ +DONE)' "$log" || true
  if ((status != 0)) || grep -qE 'runtime error:|ERROR: (Address|Leak|UndefinedBehavior)Sanitizer|ERROR: libFuzzer' "$log"; then
    echo "!! $target failed (exit $status); log: $log"
    grep -E -A 30 'runtime error:|ERROR: ' "$log" | head -60 || tail -40 "$log"
    failed+=("$target")
  fi
done

if ((${#failed[@]})); then
  echo "Fuzzing found problems in: ${failed[*]}"
  exit 1
fi
echo "Fuzzing clean."
