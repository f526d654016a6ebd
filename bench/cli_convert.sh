#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later

# vardimo-cli as a whole process, in its two forms: `convert 1 ft m` and the
# phrase `"5 ft 11 in to cm"`, each against GNU units doing the same
# conversion (`units -t '1 ft' m`, `units -t '5 ft + 11 in' cm`), and
# /bin/true, the floor of starting a process. The five are started in turn
# within each round, the order rotating (bench/process_rounds.cpp), all pinned
# to the same cores (bench/common.bash): one process per run, timed from its
# spawn to its reaped exit, so the figure is what a script calling the tool
# pays. Leaves cli_convert_rounds.tsv (every run), cli_convert_load.txt and
# the answers of both tools in BUILD_DIR/bench-results.
# Usage: cli_convert.sh BUILD_DIR [ROUNDS] (needs units: install-deps.sh --bench)
set -euo pipefail
build=$(cd "${1:-build-bench}" && pwd)
rounds=${2:-300}
cli="$build/vardimo-cli"
timer="$build/bench/process_rounds"
. "$(dirname "$0")/common.bash"
command -v units >/dev/null || { echo "cli_convert.sh: units not installed (scripts/install-deps.sh --bench)"; exit 0; }
built cli_convert.sh "" "$cli" "$timer"
out="$build/bench-results"
mkdir -p "$out"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
store="$work/Vardimo.INI"  # absent: the default result format, nothing written

# Ten conversions, one line each: vardimo-cli arguments | units arguments,
# so that the table shows both tools do the same work; and the phrase.
conversions=(
  "convert 1 ft m|'1 ft' m"
  "convert 212 °F °C|'tempF(212)' tempC"
  "convert 100 km/h mi/h|'100 km/hr' mph"
  "convert 1 stone lb|stone lb"
  "convert 5 gal L|'5 gallon' liter"
  "convert 1 kW hp|kW hp"
  "convert 30 psi bar|'30 psi' bar"
  "convert 1 kW·h J|kWh J"
  "convert 26.2 mi km|'26.2 mi' km"
  "convert 1 lb kg|lb kg"
  "'5 ft 11 in to cm'|'5 ft + 11 in' cm"
)
for c in "${conversions[@]}"; do
  printf '%s\t%s\t%s\n' "$(eval "printf '%s ' ${c%%|*}" | sed 's/^convert //; s/ $//')" \
    "$(eval "'$cli' --store '$store' ${c%%|*}")" "$(eval "units -t ${c#*|}")"
done | tee "$out/cli_convert_answers.tsv"

rm -f "$out/cli_convert_load.txt"
load_average "$out/cli_convert_load.txt" start
pinned "$timer" "$out/cli_convert_rounds.tsv" "$rounds" 10 \
  vardimo-cli "$cli" --store "$store" convert 1 ft m ";;" \
  phrase "$cli" --store "$store" "5 ft 11 in to cm" ";;" \
  units units -t "1 ft" m ";;" \
  units_phrase units -t "5 ft + 11 in" cm ";;" \
  true /bin/true
load_average "$out/cli_convert_load.txt" end
cat "$out/cli_convert_load.txt"
