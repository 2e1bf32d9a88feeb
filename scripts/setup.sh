#!/usr/bin/env bash
# Installs what a fresh Debian 12 machine lacks to build, run and test the program
# (devscripts for hardening-check, which the package test runs),
# and the further packages named as arguments (the cross builds' needs).
set -euo pipefail
packages=(cmake g++ make qt6-base-dev qt6-base-private-dev qt6-svg-dev qt6-translations-l10n libgl-dev fonts-liberation2
          xvfb xauth imagemagick poppler-utils desktop-file-utils dpkg-dev
          lintian appstream devscripts "$@")
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then
  echo "setup: all needed packages are installed"
  exit 0
fi
echo "setup: installing ${missing[*]}"
SUDO=""
[ "$(id -u)" -eq 0 ] || SUDO="sudo"
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
