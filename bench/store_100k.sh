#!/usr/bin/env bash
# A store of 100,000 custom units, as whole processes:
# - `vardimo-cli import` of a ".zvc" file of 100,000 units into a fresh store
#   (bench/process_rounds.cpp), against `vardimo-cli categories` on an empty
#   store as the floor of starting the tool;
# - the program's first paint and peak memory with that store (its first start
#   after the import) against an empty store, in turn within each round under
#   one Xvfb server (bench/first_paint.cpp);
# - the writes of Vardimo.INI (each replacement of the file) before the first
#   paint, after it, and at the exit that SIGTERM asks for: on the first start
#   after the import and on the start after it.
# The file is made here, by the same rule as bench/custom_store_bench.cpp:
# 100 categories of 1000 units, one unit in three inverse.
# Leaves store_100k_import.tsv, store_100k_startup.txt and
# store_100k_writes.txt in BUILD_DIR/bench-results.
# Usage: store_100k.sh BUILD_DIR [ROUNDS]
set -euo pipefail
build=$(cd "${1:-build-bench}" && pwd)
rounds=${2:-7}
cli="$build/vardimo-cli"
timer="$build/bench/process_rounds"
for exe in "$cli" "$timer"; do
  [ -x "$exe" ] || { echo "store_100k.sh: $exe not built"; exit 0; }
done
out="$build/bench-results"
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

zvc="$work/units-100000.zvc"
python3 - "$zvc" <<'GENERATE'
import sys
units, per_category = 100000, 1000
with open(sys.argv[1], "w", newline="") as f:
    for c in range(units // per_category):
        f.write(f"$Custom category {c}\r\r\n")
    for u in range(units):
        inverse = "1" if u % 3 == 0 else "0"
        f.write(f"#custom unit {u}@Custom category {u // per_category}"
                f"?val={u + 1}.2345678?i={inverse}\r\r\n")
GENERATE

# Each import starts on a fresh store: the shell removes the last one first.
"$timer" "$out/store_100k_import.tsv" "$rounds" 1 \
  import sh -c "rm -f '$work/import.INI'; exec '$cli' --store '$work/import.INI' import '$zvc'" ";;" \
  floor sh -c "exec '$cli' --store '$work/none.INI' categories"

imported="$work/imported.INI"
"$cli" --store "$imported" import "$zvc" >/dev/null

probe="$build/bench/first_paint"
if [ ! -x "$probe" ] || [ ! -x "$build/vardimo" ] || ! command -v xvfb-run >/dev/null; then
  echo "store_100k.sh: first_paint, the program or xvfb-run missing: no start-up figures"
  exit 0
fi

inner="$work/inner.sh"
cat >"$inner" <<INNER
#!/usr/bin/env bash
set -u
# A home holding the store to start on ("" for none).
home_with() {
  home=\$(mktemp -d "$work/home.XXXXXX")
  if [ -n "\$1" ]; then mkdir -p "\$home/Vardimo" && cp "\$1" "\$home/Vardimo/Vardimo.INI"; fi
}
for i in \$(seq $rounds); do
  if [ \$((i % 2)) = 1 ]; then order="empty store100k"; else order="store100k empty"; fi
  for name in \$order; do
    if [ \$name = empty ]; then home_with ""; else home_with "$imported"; fi
    printf '%s %s\n' \$name "\$(XDG_CONFIG_HOME=\$home "$probe" -- "$build/vardimo")"
    rm -rf "\$home"
  done
done >"$out/store_100k_startup.txt"

# The writes: first_paint watches the store file (every replacement is a
# write) on the first start after the import and on the start after it.
home_with "$imported"
for name in after_import later_start; do
  printf '%s %s\n' \$name "\$(XDG_CONFIG_HOME=\$home "$probe" --watch "\$home/Vardimo/Vardimo.INI" -- "$build/vardimo")"
done >"$out/store_100k_writes.txt"
rm -rf "\$home"
INNER
chmod +x "$inner"
xvfb-run -a -s "-screen 0 1280x900x24" "$inner" 2>/dev/null

cat "$out/store_100k_startup.txt" "$out/store_100k_writes.txt"
