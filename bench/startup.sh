#!/usr/bin/env bash
# Start-up to the first painted main window and peak memory, median of several
# runs under one Xvfb server: Vardimo (fresh settings), the bare Qt form of
# bench/bare_form.cpp (the floor) and ConvertAll, all started the same way.
# Usage: bench/startup.sh BUILD_DIR [RUNS]
set -euo pipefail
build=$(cd "${1:-build-bench}" && pwd)
runs=${2:-7}
probe="$build/bench/first_paint"
for exe in "$probe" "$build/bench/bare_form" "$build/vardimo"; do
  [ -x "$exe" ] || { echo "startup.sh: $exe not built (needs VARDIMO_GUI and libx11-dev)"; exit 0; }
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
  printf 'vardimo %s\n' "\$(XDG_CONFIG_HOME=\$home "$probe" -- "$build/vardimo")"
  rm -rf "\$home"
  printf 'bare %s\n' "\$("$probe" -- "$build/bench/bare_form")"
  if command -v convertall >/dev/null; then
    home=\$(mktemp -d)
    printf 'convertall %s\n' "\$(HOME=\$home XDG_CONFIG_HOME=\$home "$probe" --settle 2500 -- convertall)"
    rm -rf "\$home"
  fi
done
INNER
chmod +x "$inner"
xvfb-run -a -s "-screen 0 1280x900x24" "$inner" 2>/dev/null > "$out/startup.txt"

python3 - "$out/startup.txt" <<'PY'
import re, statistics, sys
rows = {}
for line in open(sys.argv[1]):
    m = re.match(r"(\S+) first_paint_ms=(\S+) peak_rss_kb=(\S+)", line)
    if m and float(m.group(2)) >= 0:
        rows.setdefault(m.group(1), []).append((float(m.group(2)), int(m.group(3))))
if "bare" not in rows:
    sys.exit("no runs of the bare form")
bare_ms = statistics.median(r[0] for r in rows["bare"])
bare_kb = statistics.median(r[1] for r in rows["bare"])
print("| Program | runs | first paint (median) | vs bare form | peak RSS (median) | vs bare form |")
print("|---|---|---|---|---|---|")
for name in ("vardimo", "bare", "convertall"):
    if name not in rows:
        continue
    ms = statistics.median(r[0] for r in rows[name])
    kb = statistics.median(r[1] for r in rows[name])
    print(f"| {name} | {len(rows[name])} | {ms:.0f} ms | {ms / bare_ms:.2f}× | {kb / 1024:.1f} MiB | {kb / bare_kb:.2f}× |")
PY
