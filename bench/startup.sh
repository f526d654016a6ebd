#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later

# Start-up of the main window and peak memory, several runs under one Xvfb
# server: Vardimo (fresh settings), the bare Qt form of bench/bare_form.cpp
# (the floor), the bare window with toolbar, tabs and panes of
# bench/bare_window.cpp and ConvertAll, all started the same way, in turn
# within each round, the order rotating from round to round (A B C, B C A,
# ...), the server, the probe and the programs pinned to the same cores
# (bench/common.bash). Each start gives its first pixels and its fully drawn
# time (bench/first_paint.cpp); Vardimo and the two bare programs are then
# typed into (KEYS keystrokes each, timed from the key to the output's
# pixels). Leaves one line per start in BUILD_DIR/bench-results/startup.txt:
# "PROGRAM first_paint_ms=.. drawn_ms=.. peak_rss_kb=.. [keys_ms=..,..]", and
# startup_load.txt; what the probe said on stderr goes to startup_errors.txt.
# Usage: bench/startup.sh BUILD_DIR [RUNS] [KEYS]
set -euo pipefail
build=$(cd "${1:-build-bench}" && pwd)
runs=${2:-21}
keys=${3:-20}
probe="$build/bench/first_paint"
. "$(dirname "$0")/common.bash"
built startup.sh "needs VARDIMO_GUI, libx11-dev, libxext-dev and libxtst-dev" \
  "$probe" "$build/bench/bare_form" "$build/vardimo"
command -v xvfb-run >/dev/null || { echo "startup.sh: xvfb-run missing"; exit 0; }
out="$build/bench-results"
mkdir -p "$out"

programs="vardimo bare"
[ -x "$build/bench/bare_window" ] && programs="$programs bare_window"
command -v convertall >/dev/null && programs="$programs convertall"

inner=$(mktemp)
trap 'rm -f "$inner"' EXIT
cat > "$inner" <<INNER
#!/usr/bin/env bash
set -u
. "$(cd "$(dirname "$0")" && pwd)/common.bash"
exec 2>>"$out/startup_errors.txt"
start() {
  case \$1 in
    vardimo)
      home=\$(mktemp -d)
      XDG_CONFIG_HOME=\$home start_line vardimo "$probe" --keys $keys -- "$build/vardimo"
      rm -rf "\$home" ;;
    bare) start_line bare "$probe" --keys $keys -- "$build/bench/bare_form" ;;
    bare_window) start_line bare_window "$probe" --keys $keys -- "$build/bench/bare_window" ;;
    convertall)
      home=\$(mktemp -d)
      HOME=\$home XDG_CONFIG_HOME=\$home start_line convertall "$probe" --settle 2500 -- convertall
      rm -rf "\$home" ;;
  esac
}
order=($programs)
for i in \$(seq 0 \$(($runs - 1))); do
  for k in \$(seq 0 \$((\${#order[@]} - 1))); do
    start "\${order[(i + k) % \${#order[@]}]}"
  done
done
INNER
chmod +x "$inner"
rm -f "$out/startup_load.txt" "$out/startup_errors.txt"
load_average "$out/startup_load.txt" start
pinned xvfb-run -a -s "-screen 0 1280x900x24" "$inner" 2>/dev/null > "$out/startup.txt"
load_average "$out/startup_load.txt" end

cat "$out/startup.txt" "$out/startup_load.txt"
