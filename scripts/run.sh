#!/usr/bin/env bash
# Sets up the machine, builds the program and starts it (on a virtual display
# when there is no display).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh build
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "run: no display found; starting the program on a virtual display (Xvfb)"
  exec xvfb-run -a -s "-screen 0 1280x1024x24" ./build/qubrasein
fi
exec ./build/qubrasein
