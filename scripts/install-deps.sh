#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs the Debian packages a make target needs, and only those that are
# missing; says nothing when everything is there.
#   install-deps.sh           building the programs (make run, make install)
#   install-deps.sh --package  also making the .deb (make package)
#   install-deps.sh --test     also the tests (make test, make sanitize)
#   install-deps.sh --fuzz     also the fuzzers' compiler (make fuzz)
#   install-deps.sh --bench    also the peers the benchmarks compare against
#   install-deps.sh --format   also the formatter (make format, make format-check)
# Options combine.
set -euo pipefail

# The icon's PNG sizes (rsvg-convert), the man pages (python3) and the window
# icon (Qt's SVG module) are made from their sources at build time, and so are
# the windows' translations (lrelease, which `make ts`'s lupdate comes
# with).
# vardimo-cli's prompt loads libedit; its header gives the entry points' types.
# The translations are checked and compiled by gettext's msgfmt.
packages=(
  build-essential cmake ninja-build pkg-config python3 gettext
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev libgl-dev qt6-l10n-tools
  libcurl4-openssl-dev libedit-dev
  librsvg2-bin
)
# debian/rules: debhelper with the bash completion's sequence; lintian checks
# the result.
package=(dpkg-dev debhelper devscripts bash-completion lintian file git)
test=(
  libgtest-dev libgmock-dev libgeographiclib-dev python3 locales "${package[@]}"
  desktop-file-utils appstream man-db groff-base bash-completion
)
fuzz=(clang libclang-rt-14-dev)
format=(clang-format git)
bench=(
  libbenchmark-dev python3 libmuparser-dev libgeographiclib-dev units convertall
  valgrind libx11-dev libxtst-dev x11-utils imagemagick xvfb xauth
)

want_locale=0
for arg in "$@"; do
  case "$arg" in
    --package) packages+=("${package[@]}") ;;
    --test) packages+=("${test[@]}"); want_locale=1 ;;
    --fuzz) packages+=("${fuzz[@]}") ;;
    --bench) packages+=("${bench[@]}") ;;
    --format) packages+=("${format[@]}") ;;
    *) echo "install-deps.sh: unknown option $arg" >&2; exit 2 ;;
  esac
done

# One query for all of them; packages dpkg has never heard of are missing too.
mapfile -t installed < <(dpkg-query -W -f='${Package} ${db:Status-Abbrev}\n' "${packages[@]}" 2>/dev/null |
  awk '$2 == "ii" { print $1 }')
declare -A have=()
for p in "${installed[@]}"; do have[$p]=1; done
missing=()
for p in "${packages[@]}"; do
  if [[ -z "${have[$p]:-}" && " ${missing[*]} " != *" $p "* ]]; then missing+=("$p"); fi
done

sudo=""
if [[ $(id -u) -ne 0 ]]; then sudo="sudo"; fi

if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The number formatting tests run once more under a decimal-comma locale.
if ((want_locale)) && ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf8$'; then
  $sudo sed -i 's/^# *de_DE.UTF-8 UTF-8/de_DE.UTF-8 UTF-8/' /etc/locale.gen
  grep -q '^de_DE.UTF-8 UTF-8' /etc/locale.gen || echo 'de_DE.UTF-8 UTF-8' | $sudo tee -a /etc/locale.gen >/dev/null
  $sudo locale-gen >/dev/null
fi
