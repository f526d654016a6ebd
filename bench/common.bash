# Sourced by the whole-process benchmarks (bench/*.sh).
#
# Every measured run of a benchmark, ours and its peers and floors alike, is
# pinned to the same cores, so that none of them gets a core of its own that
# the others lack: VARDIMO_BENCH_CPUS (a taskset list), by default the last two
# of the CPUs this shell may run on (or the only one).
bench_cpus=${VARDIMO_BENCH_CPUS:-$(python3 -c 'import os; print(",".join(map(str, sorted(os.sched_getaffinity(0))[-2:])))')}

# pinned COMMAND [ARG ...]: runs the command, and all it starts, on those cores.
pinned() {
  if command -v taskset >/dev/null; then
    taskset -c "$bench_cpus" "$@"
  else
    "$@"
  fi
}

# load_average FILE WHEN: adds "WHEN load1 load5 load15 cpus=LIST" to FILE,
# the machine's load as the benchmark starts and ends ("start", "end").
load_average() {
  printf '%s %s cpus=%s\n' "$2" "$(cut -d' ' -f1-3 /proc/loadavg)" "$bench_cpus" >>"$1"
}

# units_zvc FILE UNITS: a ".zvc" file of UNITS custom units, 1000 to a
# category (fewer: one category), one unit in three inverse, by the rule of
# bench/custom_store_bench.cpp.
units_zvc() {
  python3 - "$1" "$2" <<'GENERATE'
import sys
units = int(sys.argv[2])
per_category = min(units, 1000)
with open(sys.argv[1], "w", newline="") as f:
    for c in range(units // per_category):
        f.write(f"$Custom category {c}\r\r\n")
    for u in range(units):
        inverse = "1" if u % 3 == 0 else "0"
        f.write(f"#custom unit {u}@Custom category {u // per_category}"
                f"?val={u + 1}.2345678?i={inverse}\r\r\n")
GENERATE
}

# built SCRIPT HINT EXE ...: ends the calling script, whose figures are then
# reported as not measured, when an EXE is not built (HINT says what it
# needs).
built() {
  local script=$1 hint=$2 exe
  shift 2
  for exe in "$@"; do
    [ -x "$exe" ] || { echo "$script: $exe not built${hint:+ ($hint)}"; exit 0; }
  done
}

# start_line NAME COMMAND ...: the line "NAME FIELDS" of one first_paint start.
# A probe that printed nothing counts as a start that never painted, with its
# exit status, so that the round keeps its place.
start_line() {
  local name=$1 line rc=0
  shift
  line=$("$@") || rc=$?
  printf '%s %s\n' "$name" "${line:-first_paint_ms=-1 exit_status=$rc}"
}
