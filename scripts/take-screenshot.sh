#!/usr/bin/env bash
# Takes docs/screenshot.png: the program under Xvfb on a store seeded with a
# short history, so that the form shows a conversion and the History pane has
# rows. Usage: scripts/take-screenshot.sh [build-dir]
set -euo pipefail
build=${1:-build}
root=$(cd "$(dirname "$0")/.." && pwd)
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
mkdir -p "$home/Vardimo"
cat > "$home/Vardimo/Vardimo.INI" <<'INI'
[History]
0=Distance: meter >> foot
1=Temperature: degree Celsius >> degree Fahrenheit
2=Currency: European euro >> Japanese yen
INI
inner=$(mktemp)
cat > "$inner" <<INNER
#!/usr/bin/env bash
XDG_CONFIG_HOME="$home" "$build/vardimo" &
pid=\$!
sleep 4
id=\$(xwininfo -root -tree | awk '/Zentrik Converter/ {print \$1; exit}')
import -window "\$id" "$root/docs/screenshot.png"
kill -TERM \$pid
wait \$pid || true
INNER
chmod +x "$inner"
xvfb-run -a -s "-screen 0 1280x900x24" "$inner"
rm -f "$inner"
echo "wrote $root/docs/screenshot.png"
