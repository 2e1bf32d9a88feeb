#!/usr/bin/env bash
# The browser build's download and start: the files of build-web/dist raw,
# gzipped and brotli-compressed (as a web server sends them), and the time from
# navigation until the main window is on the page, first visit and repeat
# visit, as medians over fresh browsers on loopback, in Chromium and Firefox;
# beside the first visit, side by side in the same run, the floor's: the
# desktop benchmark's floor with the program's control count and an about
# box, built with the same Qt for wasm and linked as the program is
# (bench/floor_web.cpp), and the ratio of the two.
# Usage: bash bench/web.sh [runs]   (after bash scripts/web.sh setup qt build dist)
# QUBRA_WEB_BROWSERS names the browsers (default "chromium firefox").
# QUBRA_WEB_VERSUS=<build folder> also sets this build against another one (its
# dist/, say an older build's), side by side: the first visit and the page's
# task time of a key in a field and of a calculation, in the browsers of
# QUBRA_WEB_VERSUS_BROWSERS (default "chromium firefox", as people have them).
set -euo pipefail
cd "$(dirname "$0")/.."
runs="${1:-7}"
build=${QUBRA_WEB_BUILD:-build-web}
port=${QUBRA_WEB_PORT:-8040}
dist=$build/dist
[ -f "$dist/qubrasein.wasm" ] || { echo "no $dist/qubrasein.wasm: run bash scripts/web.sh build dist first" >&2; exit 1; }
for f in qubrasein.wasm qubrasein.js qtloader.js; do
  awk -v f="$f" -v r="$(stat -c %s "$dist/$f")" -v g="$(stat -c %s "$dist/$f.gz")" -v b="$(stat -c %s "$dist/$f.br")" \
    'BEGIN {printf "%-15s %6.2f MB raw, %5.2f MB gzipped, %5.2f MB brotli\n", f, r/1e6, g/1e6, b/1e6}'
done
# The program's control count, from its desktop build (as bench/run.sh).
desktop="${QUBRA_BENCH_BUILD:-build}"
cmake -S . -B "$desktop" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$desktop" -j"$(nproc)" --target qubra_bench >/dev/null
controls=$(QT_QPA_PLATFORM=offscreen "./$desktop/qubra_bench" count 2>/dev/null | tr ' ' ',')
bash scripts/web.sh floor
echo "controls: $controls (labels and other controls, edits, group boxes)"
echo "machine: $(nproc) cores, $(sed -n 's/^model name\s*: //p' /proc/cpuinfo | head -1), load $(cut -d' ' -f1-3 /proc/loadavg)"
# shellcheck disable=SC2086
QUBRA_WEB_RUNS=$runs QUBRA_WEB_FLOOR_CONTROLS=$controls node bench/web.js "$build" "$build/bench" "$port" bench ${QUBRA_WEB_BROWSERS:-}
if [ -n "${QUBRA_WEB_VERSUS:-}" ]; then
  [ -f "$QUBRA_WEB_VERSUS/dist/qubrasein.wasm" ] || { echo "no $QUBRA_WEB_VERSUS/dist/qubrasein.wasm" >&2; exit 1; }
  echo "against $QUBRA_WEB_VERSUS/dist:"
  # shellcheck disable=SC2086
  QUBRA_WEB_RUNS=$runs node bench/web.js "$build" "$build/bench" "$port" versus \
    ${QUBRA_WEB_VERSUS_BROWSERS:-chromium firefox}
fi
echo "load after: $(cut -d' ' -f1-3 /proc/loadavg)"
