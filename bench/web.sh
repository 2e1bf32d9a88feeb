#!/usr/bin/env bash
# The browser build's download and start: the .wasm and its JavaScript, raw and
# gzipped (as a web server sends them), and the time from navigation until the
# main window is on the page, as medians over fresh headless Chromium browsers
# on loopback.
# Usage: bash bench/web.sh [runs]   (after bash scripts/web.sh setup qt build)
set -euo pipefail
cd "$(dirname "$0")/.."
runs="${1:-7}"
build=${QUBRA_WEB_BUILD:-build-web}
port=${QUBRA_WEB_PORT:-8040}
[ -f "$build/qubrasein.wasm" ] || { echo "no $build/qubrasein.wasm: run bash scripts/web.sh build first" >&2; exit 1; }
for f in qubrasein.wasm qubrasein.js qtloader.js; do
  raw=$(stat -c %s "$build/$f")
  gz=$(gzip -9 -c "$build/$f" | wc -c)
  awk -v f="$f" -v r="$raw" -v g="$gz" 'BEGIN {printf "%-15s %6.2f MB raw, %5.2f MB gzipped\n", f, r/1e6, g/1e6}'
done
echo "machine: $(nproc) cores, $(sed -n 's/^model name\s*: //p' /proc/cpuinfo | head -1), load $(cut -d' ' -f1-3 /proc/loadavg)"
NODE_PATH=/usr/share/nodejs node web/browser-test.js "$build" "$build/bench" "$port" bench "$runs"
