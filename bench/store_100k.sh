#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later

# A store of 100,000 custom units, as whole processes:
# - `vardimo-cli import` of a ".zvc" file of 100,000 units into a fresh store
#   (bench/process_rounds.cpp), against `vardimo-cli categories` on an empty
#   store as the floor of starting the tool;
# - `vardimo-cli convert 1 foot meter` with that store against the same
#   command with an empty store, a conversion of two custom units with that
#   store, and /bin/true, in turn within each round, the order rotating;
# - the program's first paint and peak memory with that store (its first start
#   after the import) against an empty store, in turn within each round under
#   one Xvfb server (bench/first_paint.cpp);
# - the writes of Vardimo.INI (each replacement of the file) before the first
#   paint, after it, and at the exit that SIGTERM asks for: on the first start
#   after the import and on the start after it.
# All are pinned to the same cores (bench/common.bash). The file is made here
# (units_zvc): 100 categories of 1000 units, one unit in three inverse.
# Leaves store_100k_import.tsv, store_100k_convert.tsv, store_100k_startup.txt,
# store_100k_writes.txt, store_100k_load.txt and the probe's stderr,
# store_100k_errors.txt, in BUILD_DIR/bench-results.
# Usage: store_100k.sh BUILD_DIR [ROUNDS] [CONVERT_ROUNDS]
set -euo pipefail
build=$(cd "${1:-build-bench}" && pwd)
rounds=${2:-7}
convert_rounds=${3:-200}
cli="$build/vardimo-cli"
timer="$build/bench/process_rounds"
. "$(dirname "$0")/common.bash"
built store_100k.sh "" "$cli" "$timer"
out="$build/bench-results"
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

zvc="$work/units-100000.zvc"
units_zvc "$zvc" 100000
rm -f "$out/store_100k_load.txt" "$out/store_100k_errors.txt"
load_average "$out/store_100k_load.txt" start

# Each import starts on a fresh store: the shell removes the last one first.
pinned "$timer" "$out/store_100k_import.tsv" "$rounds" 1 \
  import sh -c "rm -f '$work/import.INI'; exec '$cli' --store '$work/import.INI' import '$zvc'" ";;" \
  floor sh -c "exec '$cli' --store '$work/none.INI' categories"

imported="$work/imported.INI"
"$cli" --store "$imported" import "$zvc" >/dev/null
# A store is read in part through an index beside it, made by the first
# command once the store has been left alone for 2 s (base/StoreIndex.h):
# the rounds below measure the commands after that one. "changed100k" is
# the first command after another program wrote the store: a copy of it
# whose index is removed before each run, so that each run reads the whole
# store and makes the index again.
changed="$work/changed.INI"
cp "$imported" "$changed"
sleep 2.1

# A built-in pair needs no custom unit; two custom units of one category do.
printf '%s\t%s\n' "1 foot meter" "$("$cli" --store "$imported" convert 1 foot meter)" \
  "1 custom unit 5 → custom unit 7" "$("$cli" --store "$imported" convert 1 "custom unit 5" "custom unit 7")" \
  | tee "$out/store_100k_convert_answers.tsv"
pinned "$timer" "$out/store_100k_convert.tsv" "$convert_rounds" 5 \
  empty "$cli" --store "$work/none.INI" convert 1 foot meter ";;" \
  store100k "$cli" --store "$imported" convert 1 foot meter ";;" \
  custom100k "$cli" --store "$imported" convert 1 "custom unit 5" "custom unit 7" ";;" \
  changed100k sh -c "rm -f '$changed.index'; exec '$cli' --store '$changed' convert 1 foot meter" ";;" \
  true /bin/true

probe="$build/bench/first_paint"
if [ ! -x "$probe" ] || [ ! -x "$build/vardimo" ] || ! command -v xvfb-run >/dev/null; then
  echo "store_100k.sh: first_paint, the program or xvfb-run missing: no start-up figures"
  load_average "$out/store_100k_load.txt" end
  exit 0
fi

inner="$work/inner.sh"
cat >"$inner" <<INNER
#!/usr/bin/env bash
set -u
. "$(cd "$(dirname "$0")" && pwd)/common.bash"
exec 2>>"$out/store_100k_errors.txt"
# A home holding the store to start on ("" for none).
home_with() {
  home=\$(mktemp -d "$work/home.XXXXXX")
  if [ -n "\$1" ]; then mkdir -p "\$home/Vardimo" && cp "\$1" "\$home/Vardimo/Vardimo.INI"; fi
}
for i in \$(seq $rounds); do
  if [ \$((i % 2)) = 1 ]; then order="empty store100k"; else order="store100k empty"; fi
  for name in \$order; do
    if [ \$name = empty ]; then home_with ""; else home_with "$imported"; fi
    XDG_CONFIG_HOME=\$home start_line \$name "$probe" -- "$build/vardimo"
    rm -rf "\$home"
  done
done >"$out/store_100k_startup.txt"

# The writes: first_paint watches the store file (every replacement is a
# write) on the first start after the import and on the start after it.
home_with "$imported"
for name in after_import later_start; do
  XDG_CONFIG_HOME=\$home start_line \$name "$probe" --watch "\$home/Vardimo/Vardimo.INI" -- "$build/vardimo"
done >"$out/store_100k_writes.txt"
rm -rf "\$home"
INNER
chmod +x "$inner"
pinned xvfb-run -a -s "-screen 0 1280x900x24" "$inner" 2>/dev/null
load_average "$out/store_100k_load.txt" end

cat "$out/store_100k_startup.txt" "$out/store_100k_writes.txt" "$out/store_100k_load.txt"
