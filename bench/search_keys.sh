#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later

# Keys in the Search Units box, from outside, with 100,000 custom units in the
# store and with 1,000: each start of the program is typed into by
# `first_paint --search` (bench/first_paint.cpp) through the display server,
# "4711" and four BackSpaces, each key timed from its press to the window's
# pixels changing (50 or more, away from the search box's own line) and to
# the last such change: the first key into the empty box, the narrowing keys
# and BackSpace, the last one back to the empty box. The two stores start in
# turn within each round, the order alternating, under one Xvfb server, all
# pinned to the same cores (bench/common.bash). The stores are imports of
# units_zvc files. Leaves search_keys.txt ("units100k ..." and "units1k ..."
# lines), search_keys_load.txt and the probe's stderr, search_keys_errors.txt,
# in BUILD_DIR/bench-results.
# Usage: search_keys.sh BUILD_DIR [ROUNDS]
set -euo pipefail
build=$(cd "${1:-build-bench}" && pwd)
rounds=${2:-7}
cli="$build/vardimo-cli"
probe="$build/bench/first_paint"
. "$(dirname "$0")/common.bash"
built search_keys.sh "needs VARDIMO_GUI, libx11-dev, libxext-dev and libxtst-dev" "$cli" "$probe" "$build/vardimo"
command -v xvfb-run >/dev/null || { echo "search_keys.sh: xvfb-run missing"; exit 0; }
out="$build/bench-results"
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

for units in 1000 100000; do
  units_zvc "$work/units-$units.zvc" "$units"
  "$cli" --store "$work/units-$units.INI" import "$work/units-$units.zvc" >/dev/null
done

inner="$work/inner.sh"
cat >"$inner" <<INNER
#!/usr/bin/env bash
set -u
. "$(cd "$(dirname "$0")" && pwd)/common.bash"
exec 2>>"$out/search_keys_errors.txt"
for i in \$(seq $rounds); do
  if [ \$((i % 2)) = 1 ]; then order="100000 1000"; else order="1000 100000"; fi
  for units in \$order; do
    home=\$(mktemp -d "$work/home.XXXXXX")
    mkdir -p "\$home/Vardimo" && cp "$work/units-\$units.INI" "\$home/Vardimo/Vardimo.INI"
    XDG_CONFIG_HOME=\$home start_line units\$((units / 1000))k "$probe" --search 4711 -- "$build/vardimo"
    rm -rf "\$home"
  done
done
INNER
chmod +x "$inner"
rm -f "$out/search_keys_load.txt" "$out/search_keys_errors.txt"
load_average "$out/search_keys_load.txt" start
pinned xvfb-run -a -s "-screen 0 1280x900x24" "$inner" 2>/dev/null >"$out/search_keys.txt"
load_average "$out/search_keys_load.txt" end

cat "$out/search_keys.txt" "$out/search_keys_load.txt"
