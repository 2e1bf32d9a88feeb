#!/usr/bin/env bash
# Runs one QtTest program for Windows under Wine; CTest calls it as the build's
# cross-compiling emulator (scripts/windows.sh). Under Wine QtTest's log reaches
# only a file, so the log is written to one and printed afterwards. The exit
# code is the test program's.
set -uo pipefail
exe=$1
shift
log=$(mktemp --suffix=.txt)
trap 'rm -f "$log"' EXIT
wine "$exe" "$@" -o "$(winepath -w "$log"),txt"
rc=$?
cat "$log"
exit "$rc"
