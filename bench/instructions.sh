#!/usr/bin/env bash
# Start-up in executed instructions (valgrind's callgrind), which do not vary
# with the load of the machine: the program and the floor until their about
# box is on screen, the bare window until shown. Slow (about a minute); prints one
# line per mode and the ratios. Usage: bash bench/instructions.sh
set -euo pipefail
cd "$(dirname "$0")/.."
command -v valgrind >/dev/null || { echo "instructions: valgrind is not installed" >&2; exit 1; }
dir="${QUBRA_BENCH_BUILD:-build}"   # the build folder, build/ unless named
cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$dir" -j"$(nproc)" --target qubra_bench >/dev/null
bin=./$dir/qubra_bench
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"
out=$(mktemp -d)
read -r labels edits groups < <(QT_QPA_PLATFORM=offscreen "$bin" count 2>/dev/null)
count() {  # name mode args... -> instructions
  local name=$1; shift
  xvfb-run -a -s "-screen 0 1280x1024x24" valgrind --tool=callgrind --callgrind-out-file="$out/$name" \
    "$bin" "$@" >/dev/null 2>&1
  sed -n 's/^summary: *//p' "$out/$name"
}
p=$(count program startup); f=$(count floor floor "$labels" "$edits" "$groups"); b=$(count bare bare)
awk -v p="$p" -v f="$f" -v b="$b" 'BEGIN {
  printf "instructions: program %.1f M, floor %.1f M, bare window %.1f M\n", p/1e6, f/1e6, b/1e6
  printf "ratio %.2f to the floor, %.2f to the bare window\n", p/f, p/b }'
echo "profiles: $out (callgrind_annotate $out/program)"
