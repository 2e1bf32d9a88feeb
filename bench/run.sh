#!/usr/bin/env bash
# Builds and runs the benchmarks: start-up and peak memory of the program beside
# two references, then the per-action figures.
#   - the floor: a main window of the same size holding as many plain controls
#     with text (labels, line edits, group boxes on three tab pages) as the
#     program's five windows create, counted at run time; no logic; it opens a
#     modal about box with a picture and ten lines of text when first shown;
#   - a bare Qt main window of the same size, which shows no text.
# The program's and the floor's figures run until the about box is on screen,
# as a user sees them start; the bare window's until it is shown. Medians over
# fresh processes.
# Usage: bash bench/run.sh [runs]   (needs the set-up of scripts/setup.sh)
set -euo pipefail
cd "$(dirname "$0")/.."
runs="${1:-15}"
dir="${QUBRA_BENCH_BUILD:-build}"   # the build folder, build/ unless named
cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$dir" -j"$(nproc)" --target qubra_bench >/dev/null
bin=./$dir/qubra_bench
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"

read -r labels edits groups < <(QT_QPA_PLATFORM=offscreen "$bin" count 2>/dev/null)

# Each start-up runs on a display of its own (a fresh Xvfb), so that no run
# inherits the display server state of the one before.
once() {  # mode args... -> "ms kb"
  xvfb-run -a -s "-screen 0 1280x1024x24" "$bin" "$@" 2>/dev/null \
    | sed -n 's/^startup_ms=\([0-9.]*\) maxrss_kb=\([0-9]*\).*/\1 \2/p'
}
median() { sort -n | awk '{a[NR]=$1} END {m=(NR%2)?a[(NR+1)/2]:(a[NR/2]+a[NR/2+1])/2; print m}'; }

once startup >/dev/null; once floor "$labels" "$edits" "$groups" >/dev/null; once bare >/dev/null  # warm the caches
prog=""; floor=""; bare=""
for _ in $(seq "$runs"); do   # interleaved, so that all three see the same machine
  prog+="$(once startup)"$'\n'
  floor+="$(once floor "$labels" "$edits" "$groups")"$'\n'
  bare+="$(once bare)"$'\n'
done
col() { echo "$1" | sed '/^$/d' | awk -v c="$2" '{print $c}' | median; }
p_ms=$(col "$prog" 1); f_ms=$(col "$floor" 1); b_ms=$(col "$bare" 1)
p_kb=$(col "$prog" 2); f_kb=$(col "$floor" 2); b_kb=$(col "$bare" 2)
echo "machine: $(nproc) cores, $(awk '/MemTotal/ {printf "%.0f GiB", $2/1048576}' /proc/meminfo), $(sed -n 's/^model name\s*: //p' /proc/cpuinfo | head -1)"
echo "runs: $runs fresh processes per mode, each on a fresh virtual display (Xvfb)"
echo "controls: $((labels + edits + groups)) ($labels labels and other controls, $edits edits, $groups group boxes)"
awk -v p="$p_ms" -v f="$f_ms" -v b="$b_ms" 'BEGIN {printf "start-up: program %.1f ms, floor %.1f ms, bare window %.1f ms; ratio %.2f to the floor, %.2f to the bare window\n", p, f, b, p/f, p/b}'
awk -v p="$p_kb" -v f="$f_kb" -v b="$b_kb" 'BEGIN {printf "peak memory: program %.1f MiB, floor %.1f MiB, bare window %.1f MiB; ratio %.2f to the floor, %.2f to the bare window\n", p/1024, f/1024, b/1024, p/f, p/b}'
QT_QPA_PLATFORM=offscreen "$bin" work 2>/dev/null
