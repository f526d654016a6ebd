#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds vardimo-screenshots and saves a picture of every dialog into
# docs/dialogs/, and the German ones into docs/screenshots/ (de-units.png and
# so on), under a virtual X server so that the pictures show the
# desktop's real window styling. Usage: scripts/take-screenshots.sh [BUILD_DIR]
set -eu
cd "$(dirname "$0")/.."
BUILD=${1:-build}
cmake --build "$BUILD" --target vardimo-screenshots -j2
export XDG_CONFIG_HOME="$(mktemp -d)"
xvfb-run -a -s "-screen 0 1280x1024x24" "$BUILD/vardimo-screenshots" docs/dialogs
LANG=de_DE.UTF-8 xvfb-run -a -s "-screen 0 1280x1024x24" "$BUILD/vardimo-screenshots" docs/screenshots de
rm -rf "$XDG_CONFIG_HOME"
