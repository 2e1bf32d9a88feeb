#!/usr/bin/env bash
# Unpacks Debian's source of its own Qt base (the version the program is built
# with on Linux) into DIR/qtbase, for the builds of Qt for other platforms.
#
#   bash scripts/qt-source.sh DIR
set -euo pipefail
src=$1
qt_source_version=6.4.2+dfsg-10
SUDO=""
[ "$(id -u)" -eq 0 ] || SUDO="sudo"
[ ! -d "$src/qtbase" ] || exit 0
mkdir -p "$src"
if ! apt-cache showsrc qt6-base 2>/dev/null | grep -qx "Version: $qt_source_version"; then
  echo "== adding a deb-src entry for Debian's sources"
  suite=$(. /etc/os-release && echo "$VERSION_CODENAME")
  printf 'Types: deb-src\nURIs: http://deb.debian.org/debian\nSuites: %s %s-updates\nComponents: main\nSigned-By: /usr/share/keyrings/debian-archive-keyring.gpg\n' \
    "$suite" "$suite" | $SUDO tee /etc/apt/sources.list.d/qubra-deb-src.sources >/dev/null
  $SUDO apt-get update -qq
fi
(cd "$src" && apt-get source --download-only "qt6-base=$qt_source_version" 2>&1 | grep -v '^W: Download is performed unsandboxed' || true)
(cd "$src" && rm -rf qtbase.tmp && dpkg-source -x "qt6-base_$qt_source_version.dsc" qtbase.tmp >/dev/null && mv qtbase.tmp qtbase)
