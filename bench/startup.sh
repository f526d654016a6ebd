#!/usr/bin/env bash
# Start-up to the first painted main window and peak memory, median of several
# runs under one Xvfb server: Vardimo (fresh settings), the bare Qt form of
# bench/bare_form.cpp (the floor), the bare window with toolbar, tabs and
# panes of bench/bare_window.cpp and ConvertAll, all started the same way, in
# turn within each round. Vardimo and the two bare programs are then typed
# into (KEYS keystrokes each, timed from the key to the output's pixels). Leaves
# one line per start in BUILD_DIR/bench-results/startup.txt:
# "PROGRAM first_paint_ms=.. peak_rss_kb=.. [keys_ms=..,..]".
# Usage: bench/startup.sh BUILD_DIR [RUNS] [KEYS]
set -euo pipefail
build=$(cd "${1:-build-bench}" && pwd)
runs=${2:-21}
keys=${3:-20}
probe="$build/bench/first_paint"
for exe in "$probe" "$build/bench/bare_form" "$build/vardimo"; do
  [ -x "$exe" ] || { echo "startup.sh: $exe not built (needs VARDIMO_GUI, libx11-dev and libxtst-dev)"; exit 0; }
done
command -v xvfb-run >/dev/null || { echo "startup.sh: xvfb-run missing"; exit 0; }
out="$build/bench-results"
mkdir -p "$out"

inner=$(mktemp)
trap 'rm -f "$inner"' EXIT
cat > "$inner" <<INNER
#!/usr/bin/env bash
set -u
for i in \$(seq $runs); do
  home=\$(mktemp -d)
  printf 'vardimo %s\n' "\$(XDG_CONFIG_HOME=\$home "$probe" --keys $keys -- "$build/vardimo")"
  rm -rf "\$home"
  printf 'bare %s\n' "\$("$probe" --keys $keys -- "$build/bench/bare_form")"
  if [ -x "$build/bench/bare_window" ]; then
    printf 'bare_window %s\n' "\$("$probe" --keys $keys -- "$build/bench/bare_window")"
  fi
  if command -v convertall >/dev/null; then
    home=\$(mktemp -d)
    printf 'convertall %s\n' "\$(HOME=\$home XDG_CONFIG_HOME=\$home "$probe" --settle 2500 -- convertall)"
    rm -rf "\$home"
  fi
done
INNER
chmod +x "$inner"
xvfb-run -a -s "-screen 0 1280x900x24" "$inner" 2>/dev/null > "$out/startup.txt"

cat "$out/startup.txt"
