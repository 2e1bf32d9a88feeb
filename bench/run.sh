#!/usr/bin/env bash
# Builds and runs the benchmarks: start-up and peak memory of the program beside a
# bare Qt main window (medians over fresh processes), then the per-action figures.
# Usage: bash bench/run.sh [runs]   (needs the set-up of scripts/setup.sh)
set -euo pipefail
cd "$(dirname "$0")/.."
runs="${1:-15}"
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build -j"$(nproc)" --target qubra_bench >/dev/null
bin=./build/qubra_bench

# Each start-up runs on a display of its own (a fresh Xvfb), so that no run
# inherits the display server state of the one before.
once() {  # mode -> "ms kb"
  xvfb-run -a -s "-screen 0 1280x1024x24" "$bin" "$1" 2>/dev/null \
    | sed -n 's/^startup_ms=\([0-9.]*\) maxrss_kb=\([0-9]*\).*/\1 \2/p'
}
median() { sort -n | awk '{a[NR]=$1} END {m=(NR%2)?a[(NR+1)/2]:(a[NR/2]+a[NR/2+1])/2; print m}'; }

once startup >/dev/null; once bare >/dev/null   # warm the file caches once
prog=""; bare=""
for _ in $(seq "$runs"); do   # alternate, so that both see the same machine
  prog+="$(once startup)"$'\n'
  bare+="$(once bare)"$'\n'
done
prog=$(echo "$prog" | sed '/^$/d'); bare=$(echo "$bare" | sed '/^$/d')
p_ms=$(echo "$prog" | awk '{print $1}' | median); b_ms=$(echo "$bare" | awk '{print $1}' | median)
p_kb=$(echo "$prog" | awk '{print $2}' | median); b_kb=$(echo "$bare" | awk '{print $2}' | median)
echo "machine: $(nproc) cores, $(awk '/MemTotal/ {printf "%.0f GiB", $2/1048576}' /proc/meminfo), $(sed -n 's/^model name\s*: //p' /proc/cpuinfo | head -1)"
echo "runs: $runs fresh processes per mode, each on a fresh virtual display (Xvfb)"
awk -v p="$p_ms" -v b="$b_ms" 'BEGIN {printf "start-up until shown: program %.1f ms, bare window %.1f ms, ratio %.2f\n", p, b, p/b}'
awk -v p="$p_kb" -v b="$b_kb" 'BEGIN {printf "peak memory: program %.1f MiB, bare window %.1f MiB, ratio %.2f\n", p/1024, b/1024, p/b}'
QT_QPA_PLATFORM=offscreen "$bin" work
