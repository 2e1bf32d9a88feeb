#!/usr/bin/env bash
# Start-up of the program phase by phase (qubra_bench phases), as medians over
# fresh processes, each on a fresh virtual display.
# Usage: bash bench/phases.sh [runs]   (needs the set-up of scripts/setup.sh)
set -euo pipefail
cd "$(dirname "$0")/.."
runs="${1:-11}"
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build -j"$(nproc)" --target qubra_bench >/dev/null
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"
all=""
for _ in $(seq "$runs"); do
  all+="$(xvfb-run -a -s "-screen 0 1280x1024x24" ./build/qubra_bench phases 2>/dev/null)"$'\n'
done
# Each line is "<phase> <ms>"; the median per phase, in the order of start-up.
echo "$all" | sed '/^$/d' | awk '
  { ms = $NF; $NF = ""; sub(/ +$/, ""); if (!($0 in n)) order[++k] = $0; v[$0, ++n[$0]] = ms }
  END {
    for (i = 1; i <= k; i++) {
      p = order[i]; m = n[p]
      for (a = 1; a <= m; a++) s[a] = v[p, a]
      for (a = 1; a <= m; a++) for (b = a + 1; b <= m; b++) if (s[b] < s[a]) { t = s[a]; s[a] = s[b]; s[b] = t }
      med = (m % 2) ? s[(m + 1) / 2] : (s[m / 2] + s[m / 2 + 1]) / 2
      printf "%-45s %8.1f ms\n", p, med
    }
  }'
