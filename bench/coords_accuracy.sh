#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later

# Prints how far our UTM lies from the exact transverse Mercator of elliptic
# functions, in nanometres (markdown, for bench/README.md).
set -euo pipefail
build=${1:-build-bench}
exe="$build/bench/coords_bench"
[ -x "$exe" ] || { echo "coords_bench not built"; exit 0; }
mkdir -p "$build/bench-results"
"$exe" --accuracy | tee "$build/bench-results/coords_accuracy.md"
