#!/usr/bin/env bash
# Builds the .deb from a build tree into a scratch folder and checks it as a
# distribution would: lintian without errors or warnings, valid AppStream
# metadata and desktop entry, an icon of every size where the entry's Icon=
# looks, and the unpacked program starts and keeps running.
# Usage: package_test.sh <cpack> <build dir>
set -euo pipefail
cpack=$1
build=$(cd "$2" && pwd)

fail() { echo "FAIL: $*"; exit 1; }

for tool in "$cpack" lintian appstreamcli desktop-file-validate dpkg-deb file ldd timeout; do
  command -v "$tool" >/dev/null || fail "$tool is missing (scripts/setup.sh installs it)"
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

echo "== cpack"
"$cpack" --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 \
  || { cat "$work/cpack.log"; fail "cpack failed"; }
debs=("$work"/out/*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "expected one .deb, found: ${debs[*]}"
deb=${debs[0]}
echo "$(basename "$deb")"

echo "== lintian"
# Informational tags are shown; an error, a warning or a lintian failure of
# its own fails the test.
status=0
lintian --display-info --fail-on error,warning "$deb" >"$work/lintian.log" 2>&1 || status=$?
cat "$work/lintian.log"
[ $status -eq 0 ] || fail "lintian ended with status $status"
! grep -qE '^[EW]: ' "$work/lintian.log" || fail "lintian reports errors or warnings"

root=$work/root
dpkg-deb -x "$deb" "$root"

echo "== version"
# The changelog, the release list and the manual page each name the version
# by hand; all must follow the package's.
version=$(dpkg-deb -f "$deb" Version)
echo "$version"
changelog=$(zcat "$root/usr/share/doc/qubrasein/changelog.gz" | sed -n 1p)
[[ $changelog == "qubrasein ($version) "* ]] || fail "the changelog's latest entry is not $version: $changelog"
release=$(grep -o -m1 '<release version="[^"]*"' "$root"/usr/share/metainfo/*.metainfo.xml)
[ "$release" = "<release version=\"$version\"" ] || fail "the metainfo's latest release is not $version: $release"
manpage=$(zcat "$root/usr/share/man/man1/qubrasein.1.gz" | grep '^\.TH')
[[ $manpage == *" $version\""* ]] || fail "the manual page is not of version $version: $manpage"
# The Russian page stands where man looks under a Russian locale.
manpage_ru=$(zcat "$root/usr/share/man/ru/man1/qubrasein.1.gz" | grep '^\.TH')
[[ $manpage_ru == *" $version\""* ]] || fail "the Russian manual page is not of version $version: $manpage_ru"

echo "== Qt's Russian texts"
# Qt's own dialogs and menus take their Russian from the system's Qt translations.
dpkg-deb -f "$deb" Depends | grep -qw 'qt6-translations-l10n' || fail "the package does not depend on qt6-translations-l10n"

echo "== AppStream metadata"
metainfo=("$root"/usr/share/metainfo/*.metainfo.xml)
[ ${#metainfo[@]} -eq 1 ] && [ -f "${metainfo[0]}" ] || fail "expected one metainfo file"
appstreamcli validate --no-net --strict "${metainfo[0]}"
# The whole tree: the metainfo against the desktop entry it launches.
appstreamcli validate-tree --no-net --strict "$root"

echo "== desktop entry"
entries=("$root"/usr/share/applications/*.desktop)
[ ${#entries[@]} -eq 1 ] && [ -f "${entries[0]}" ] || fail "expected one desktop entry"
entry=${entries[0]}
desktop-file-validate "$entry"
id=$(basename "${metainfo[0]}" .metainfo.xml)
[ "$(basename "$entry")" = "$id.desktop" ] || fail "the desktop entry is not named $id.desktop"

icon=$(sed -n 's/^Icon=//p' "$entry")
[ -n "$icon" ] || fail "the desktop entry names no icon"
[ -f "$root/usr/share/icons/hicolor/scalable/apps/$icon.svg" ] || fail "no scalable icon $icon.svg"
for side in 16 24 32 48 64 128 256; do
  png=$root/usr/share/icons/hicolor/${side}x${side}/apps/$icon.png
  [ -f "$png" ] || fail "no ${side}x${side} icon $icon.png"
  file -b "$png" | grep -q "^PNG image data, $side x $side," \
    || fail "${side}x${side}/apps/$icon.png is $(file -b "$png")"
done

echo "== start of the unpacked program"
exe=$root/usr/bin/$(sed -n 's/^Exec=//p' "$entry" | cut -d' ' -f1)
[ -x "$exe" ] || fail "the desktop entry's Exec= is not a program in the package"
if ldd "$exe" | grep 'not found'; then
  fail "the program misses libraries"
fi
# The program opens its about box modally and waits for the user: still
# running after a few seconds is a good start; ending earlier is a fault.
set +e
QT_QPA_PLATFORM=offscreen timeout -k 5 4 "$exe" >"$work/run.log" 2>&1
rc=$?
set -e
if [ $rc -ne 124 ]; then
  cat "$work/run.log"
  fail "the program ended with status $rc instead of running"
fi
echo "the program was running after 4 s"
echo "PASS"
