#!/usr/bin/env bash
# Sets up the machine, builds everything and runs every test through CTest:
# first the Release build, then the same suite built with AddressSanitizer and
# UndefinedBehaviorSanitizer; then, where this machine has built a Qt for
# Windows or for wasm (scripts/windows.sh, scripts/web.sh), the suites of that
# platform too: under Wine, and in the browsers with the page test. Exits
# non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
bash scripts/setup.sh

echo "== Release build and tests"
bash scripts/build.sh build
(cd build && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j2)

echo "== Sanitized build (ASan + UBSan) and tests"
bash scripts/build.sh build-sanitize -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUBRA_SANITIZE=ON
(export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1"
 export LSAN_OPTIONS="suppressions=$root/tests/lsan.supp:print_suppressions=0"
 export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
 cd build-sanitize && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j2)

# Each says in one line when this machine has no Qt built for it.
bash scripts/windows.sh ci
bash scripts/web.sh ci
