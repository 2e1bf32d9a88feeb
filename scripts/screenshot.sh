#!/usr/bin/env bash
# Renews docs/screenshot.png: the main window after a calculation of the first
# tab on the default inputs, taken on a virtual display (Xvfb).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build -j"$(nproc)" --target qubra_screenshot >/dev/null
LANG=ru_RU.UTF-8 xvfb-run -a -s "-screen 0 1280x1024x24" ./build/qubra_screenshot docs/screenshot.png
echo "screenshot: docs/screenshot.png"
