#!/usr/bin/env bash
# Renders resources/*.svg into the PNG bitmaps the program shows. Run it after
# changing a drawing and commit the PNGs with it.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build -j"$(nproc)" --target qubra_render_artwork >/dev/null
QT_QPA_PLATFORM=offscreen ./build/qubra_render_artwork resources
ls resources/*.png
