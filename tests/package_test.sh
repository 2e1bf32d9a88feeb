#!/usr/bin/env bash
# Builds the .deb from a build tree into a scratch folder and checks it as a
# distribution would: lintian without errors or warnings, valid AppStream
# metadata and desktop entry, an icon of every size where the entry's Icon=
# looks, the program hardened as Debian's own, and the unpacked program starts
# and keeps running.
# Usage: package_test.sh <cpack> <build dir>
set -euo pipefail
cpack=$1
build=$(cd "$2" && pwd)

fail() { echo "FAIL: $*"; exit 1; }

for tool in "$cpack" lintian appstreamcli desktop-file-validate dpkg-deb file ldd timeout \
            hardening-check readelf objdump perl; do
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

exe=$root/usr/bin/$(sed -n 's/^Exec=//p' "$entry" | cut -d' ' -f1)
[ -x "$exe" ] || fail "the desktop entry's Exec= is not a program in the package"

echo "== hardening"
# hardening-check must say yes on every line. Three lines it cannot answer
# for every program; each is then checked another way, which a program built
# without that flag fails too.
report=$(hardening-check "$exe" 2>&1 || true)
echo "$report"
said() { sed -n "s/^ $1: //p" <<<"$report"; }
for line in "Position Independent Executable" "Stack protected" "Read-only relocations" "Immediate binding"; do
  [ "$(said "$line")" = yes ] || fail "hardening-check: $line: $(said "$line")"
done
code=$(objdump -d --no-show-raw-insn "$exe")

# Control flow integrity: the linker marks a program for the processor's
# shadow stack and branch tracking only when every object it links is marked,
# and Debian 12's C library start files (Scrt1.o, crti.o, crtn.o) are not.
# Where they are not, every address the program keeps of its own code (the
# relative relocations into .text: virtual functions, slots, callbacks) must
# be a branch target the processor accepts, an endbr64.
if [ "$(said "Control flow integrity")" != yes ]; then
  start=$(${CXX:-c++} -print-file-name=Scrt1.o)
  if readelf -n "$start" 2>/dev/null | grep -q 'x86 feature: IBT, SHSTK'; then
    fail "hardening-check: Control flow integrity: $(said "Control flow integrity")"
  fi
  unmarked=$(perl -e '
    my ($lo, $hi, %marked, $n, @bad);
    open my $s, "-|", "readelf", "-SW", $ARGV[0] or die;
    while (<$s>) { ($lo, $hi) = (hex $1, hex($1) + hex $2) if /\]\s+\.text\s+\S+\s+([0-9a-f]+)\s+[0-9a-f]+\s+([0-9a-f]+)/ }
    while (<STDIN>) { $marked{hex $1} = 1 if /^\s*([0-9a-f]+):\s+endbr64/ }
    open my $r, "-|", "readelf", "-rW", $ARGV[0] or die;
    while (<$r>) {
      next unless /R_X86_64_RELATIVE\s+([0-9a-f]+)\s*$/ && hex($1) >= $lo && hex($1) < $hi;
      $n++;
      push @bad, $1 unless $marked{hex $1};
    }
    if (!$n) { print "no branch targets found" }
    elsif (@bad) { printf "%d of %d, as %s", scalar @bad, $n, join(" ", @bad[0 .. ($#bad < 7 ? $#bad : 7)]) }
  ' "$exe" <<<"$code")
  [ -z "$unmarked" ] || fail "code addresses without endbr64 (built without -fcf-protection?): $unmarked"
  echo "  (the C library's start files carry no mark; every branch target of the program's code is marked)"
fi

# Stack clash protection: hardening-check looks for the probing loop of a
# large or variable stack frame. A program without such frames has nothing to
# probe; then no frame may grow by more than a page at once, nor by a
# variable amount, and a page is touched as soon as it is taken.
if [ "$(said "Stack clash protection")" != yes ]; then
  unprobed=$(awk '
    /\tsub +\$0x[0-9a-f]+,%rsp/ {
      if (pending) print pending
      match($0, /\$0x[0-9a-f]+/); size = substr($0, RSTART + 3, RLENGTH - 3)
      pending = ""
      if (length(size) > 8) next  # a negative size: the frame shrinks
      if (length(size) > 4 || (length(size) == 4 && size != "1000")) print
      else if (size == "1000") pending = $0
      next
    }
    /\tsub +%r[a-z0-9]+,%rsp/ { print; next }
    { if (pending && $0 !~ /\tor[q]? +\$0x0,\(%rsp\)/) print pending; pending = "" }
  ' <<<"$code")
  [ -z "$unprobed" ] || fail "stack frames without probes (built without -fstack-clash-protection?):
$unprobed"
  echo "  (no stack frame of more than a page nor of a variable size: nothing to probe)"
fi

# Fortify: the compiler checks a call only where it knows the size of the
# buffer. The program's own code has no such call (its memcpy and memmove
# come from Qt's and the standard library's containers, on the heap), so
# hardening-check finds no checked call with or without fortify. The flag is
# then looked for where the program was compiled.
if [ "$(said "Fortify Source functions")" != yes ]; then
  compiled=("$build"/CMakeFiles/qubrasein.dir/flags.make "$build"/CMakeFiles/qubra_*.dir/flags.make)
  for flags in "${compiled[@]}"; do
    [ -f "$flags" ] || fail "no compile flags at $flags (the check reads a Makefile build)"
    grep -q -- '-D_FORTIFY_SOURCE=[1-9]' "$flags" || fail "compiled without fortify: $flags"
  done
  echo "  (no call with a buffer of known size; ${#compiled[@]} targets compiled with -D_FORTIFY_SOURCE)"
fi

echo "== start of the unpacked program"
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
