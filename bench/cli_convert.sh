#!/usr/bin/env bash
# vardimo-cli convert as a whole process, against GNU units doing the same ten
# conversions and against /bin/true, the floor of starting ten processes. All
# three in one hyperfine run; each command is ten process starts from one sh.
# Leaves cli_convert.json (hyperfine's, with every run's time) and the
# answers of both tools in BUILD_DIR/bench-results.
# Usage: cli_convert.sh BUILD_DIR (needs hyperfine and units: install-deps.sh --bench)
set -euo pipefail
build=${1:-build-bench}
cli="$(cd "$build" && pwd)/vardimo-cli"
for tool in hyperfine units; do
  command -v "$tool" >/dev/null || { echo "cli_convert.sh: $tool not installed (scripts/install-deps.sh --bench)"; exit 0; }
done
[ -x "$cli" ] || { echo "cli_convert.sh: $cli not built"; exit 0; }
out="$build/bench-results"
mkdir -p "$out"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
store="$work/Vardimo.INI"  # absent: the default result format

# The same ten conversions, one line each: vardimo-cli arguments | units arguments.
conversions=(
  "1 ft m|'1 ft' m"
  "212 °F °C|'tempF(212)' tempC"
  "100 km/h mi/h|'100 km/hr' mph"
  "1 stone lb|stone lb"
  "5 gal L|'5 gallon' liter"
  "1 kW hp|kW hp"
  "30 psi bar|'30 psi' bar"
  "1 kW·h J|kWh J"
  "26.2 mi km|'26.2 mi' km"
  "1 lb kg|lb kg"
)
vardimo="" gnu="" floor=""
for c in "${conversions[@]}"; do
  vardimo+="'$cli' --store '$store' convert ${c%%|*} >/dev/null; "
  gnu+="units -t ${c#*|} >/dev/null; "
  floor+="/bin/true; "
done

# Both tools' answers, so that the table shows they did the same work.
for c in "${conversions[@]}"; do
  printf '%s\t%s\t%s\n' "${c%%|*}" "$(eval "'$cli' --store '$store' convert ${c%%|*}")" \
    "$(eval "units -t ${c#*|}")"
done | tee "$out/cli_convert_answers.tsv"

hyperfine --warmup 5 --min-runs 50 --export-json "$out/cli_convert.json" \
  -n "vardimo-cli convert (10 processes)" "$vardimo" \
  -n "units -t (10 processes)" "$gnu" \
  -n "/bin/true (10 processes)" "$floor"
