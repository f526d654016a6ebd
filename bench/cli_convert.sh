#!/usr/bin/env bash
# vardimo-cli convert as a whole process, against GNU units doing the same
# conversion and against /bin/true, the floor of starting a process. The
# three are started in turn within each round (bench/process_rounds.cpp):
# one process per run, timed from its spawn to its reaped exit, so the figure
# is what a script calling the tool pays. Leaves cli_convert_rounds.tsv (every
# run) and the answers of both tools on ten conversions in
# BUILD_DIR/bench-results.
# Usage: cli_convert.sh BUILD_DIR [ROUNDS] (needs units: install-deps.sh --bench)
set -euo pipefail
build=$(cd "${1:-build-bench}" && pwd)
rounds=${2:-300}
cli="$build/vardimo-cli"
timer="$build/bench/process_rounds"
command -v units >/dev/null || { echo "cli_convert.sh: units not installed (scripts/install-deps.sh --bench)"; exit 0; }
for exe in "$cli" "$timer"; do
  [ -x "$exe" ] || { echo "cli_convert.sh: $exe not built"; exit 0; }
done
out="$build/bench-results"
mkdir -p "$out"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
store="$work/Vardimo.INI"  # absent: the default result format, nothing written

# Ten conversions, one line each: vardimo-cli arguments | units arguments,
# so that the table shows both tools do the same work.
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
for c in "${conversions[@]}"; do
  printf '%s\t%s\t%s\n' "${c%%|*}" "$(eval "'$cli' --store '$store' convert ${c%%|*}")" \
    "$(eval "units -t ${c#*|}")"
done | tee "$out/cli_convert_answers.tsv"

"$timer" "$out/cli_convert_rounds.tsv" "$rounds" 10 \
  vardimo-cli "$cli" --store "$store" convert 1 ft m ";;" \
  units units -t "1 ft" m ";;" \
  true /bin/true
