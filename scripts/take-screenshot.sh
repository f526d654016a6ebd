#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later

# Takes docs/screenshot.png (the default, light look),
# docs/screenshot-dark.png (the black look) and docs/screenshots/de-main.png
# (the light look in German): the program under Xvfb on a store
# seeded with a short history, so that the form shows a conversion and the
# History pane has rows. Usage: scripts/take-screenshot.sh [build-dir]
# (needs xvfb-run, xwininfo and ImageMagick's import)
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
root=$(cd "$(dirname "$0")/.." && pwd)
shoot() {
  local look=$1 picture=$2 language=${3:-en}
  local home inner
  home=$(mktemp -d)
  mkdir -p "$home/Vardimo"
  cat > "$home/Vardimo/Vardimo.INI" <<INI
[Workspace]
ApplicationLook=$look
[History]
0=Distance: meter >> foot
1=Temperature: degree Celsius >> degree Fahrenheit
2=Currency: European euro >> Japanese yen
INI
  inner=$(mktemp)
  cat > "$inner" <<INNER
#!/usr/bin/env bash
XDG_CONFIG_HOME="$home" LANGUAGE=$language "$build/vardimo" &
pid=\$!
sleep 4
id=\$(xwininfo -root -tree | awk '/Zentrik Converter/ {print \$1; exit}')
import -window "\$id" "$root/docs/$picture"
kill -TERM \$pid
wait \$pid || true
INNER
  chmod +x "$inner"
  xvfb-run -a -s "-screen 0 1280x900x24" "$inner"
  rm -rf "$inner" "$home"
  echo "wrote $root/docs/$picture"
}
shoot 219 screenshot.png
shoot 216 screenshot-dark.png
mkdir -p "$root/docs/screenshots"
LANG=de_DE.UTF-8 shoot 219 screenshots/de-main.png de
