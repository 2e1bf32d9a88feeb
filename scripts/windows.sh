#!/usr/bin/env bash
# Builds the program for 64-bit Windows on this Debian machine and checks it
# there as far as a Linux host can: cross-compiles with MinGW-w64, runs every
# QtTest suite under Wine, builds the NSIS installer and the portable .zip and
# starts what each puts on disk. On demand only.
#
#   bash scripts/windows.sh [step...]     steps: setup qt build test package smoke
#                                         (default: these, in this order) and,
#                                         on request only, shots
#                                         (screenshots into build-win/shots)
#                                         and ci: setup build test package
#                                         where a Qt for Windows is built, else
#                                         nothing (scripts/test.sh runs it)
#
# QUBRA_WIN_CACHE  where Qt for Windows, its source and the Wine prefix are kept
#                  (default ~/.cache/qubra-win); Qt is built there once.
# QUBRA_WIN_QT     a Qt 6.4.2 for Windows (MinGW-w64) that is already built;
#                  skips the Qt step.
# QUBRA_WIN_BUILD  the build folder (default build-win).
# QUBRA_WIN_JOBS   parallel jobs (default 2).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
cache=${QUBRA_WIN_CACHE:-$HOME/.cache/qubra-win}
build=${QUBRA_WIN_BUILD:-build-win}
jobs=${QUBRA_WIN_JOBS:-2}
qt_version=6.4.2
qt=${QUBRA_WIN_QT:-$cache/qt-$qt_version-mingw64}
toolchain=$root/cmake/mingw-w64-x86_64.cmake
export WINEPREFIX=${WINEPREFIX:-$cache/wineprefix}
export WINEDEBUG=${WINEDEBUG:--all}
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}
# Every Windows program run here is 64-bit, the installer too. Debian's wine
# script takes the 32-bit loader whenever wine32 is installed, and that loader
# cannot start on a kernel without 32-bit support: wine is the 64-bit one here.
mkdir -p "$cache/bin"
printf '#!/bin/sh\nexec /usr/lib/wine/wine64 "$@"\n' > "$cache/bin/wine"
chmod +x "$cache/bin/wine"
cp "$cache/bin/wine" "$cache/bin/wine-stable"
export PATH=$cache/bin:$PATH
# Where the checks unpack the portable archive: a folder name with Cyrillic
# letters and a space, as on a Russian office machine.
portable_win='C:\Users\Инженер\Мои программы\QUBRA'
portable_unix='drive_c/Users/Инженер/Мои программы/QUBRA'

SUDO=""
[ "$(id -u)" -eq 0 ] || SUDO="sudo"
log() { echo "== $*"; }
seconds() { date +%s; }

missing_packages() {
  local p
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || echo "$p"
  done
}

step_setup() {
  bash scripts/setup.sh
  local missing
  missing=$(missing_packages cmake ninja-build dpkg-dev xz-utils p7zip-full locales \
    g++-mingw-w64-x86-64-posix mingw-w64-tools wine64 wine fonts-wine nsis xvfb xauth xdotool)
  if [ -n "$missing" ]; then
    log "installing" $missing
    $SUDO apt-get update -qq
    # shellcheck disable=SC2086
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends $missing
  fi
  # Wine takes the Windows locale and the encoding of Linux file names from
  # this one; without it Cyrillic paths do not reach the program.
  if ! locale -a | grep -qix 'ru_RU.utf8'; then
    log "generating the ru_RU.UTF-8 locale"
    $SUDO localedef -i ru_RU -f UTF-8 ru_RU.UTF-8
  fi
}

# Debian's source of its own Qt; the repacked source lacks the tablet headers
# that the Windows platform plugin includes, so Wine's are put in their place.
fetch_qt_source() {
  local src=$cache/src
  bash scripts/qt-source.sh "$src"
  local wintab=$src/qtbase/src/3rdparty/wintab
  if [ ! -f "$wintab/pktdef.h" ]; then
    (cd "$src" && apt-get download libwine-dev 2>&1 | grep -v '^W: Download is performed unsandboxed' || true)
    rm -rf "$src/libwine-dev" && dpkg-deb -x "$(ls "$src"/libwine-dev_*.deb | head -n1)" "$src/libwine-dev"
    mkdir -p "$wintab"
    local headers=$src/libwine-dev/usr/include/wine/wine/windows
    # Outside Wine's own headers these three are not defined.
    { echo '#define API WINAPI'
      echo '#define WINELIB_NAME_AW(func) func##W'
      echo '#define DECL_WINELIB_TYPE_AW(type) typedef WINELIB_NAME_AW(type) type;'
      cat "$headers/wintab.h"; } > "$wintab/wintab.h"
    cp "$headers/pktdef.h" "$wintab/pktdef.h"
  fi
}

# How Qt for Windows is configured. Only what the program uses: Core, Gui,
# Widgets, PrintSupport, Test, the windows and offscreen platforms, the
# Windows style, bundled libraries. Direct2D stays on: PrintSupport needs the
# DirectWrite font engine it brings. Qt keeps its own compiler flags: the
# toolchain's hardening is the program's (Qt's DLLs carry ASLR and DEP from
# the linker all the same, which the test step checks).
qt_options=(
  -DCMAKE_BUILD_TYPE=Release
  -DQT_HOST_PATH=/usr
  -DBUILD_SHARED_LIBS=ON
  -DQUBRA_WIN_HARDENING=OFF
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
  -DINPUT_opengl=no -DFEATURE_opengl=OFF -DFEATURE_vulkan=OFF
  -DFEATURE_dbus=OFF -DFEATURE_icu=OFF -DFEATURE_sql=OFF -DFEATURE_network=OFF
  -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF -DFEATURE_zstd=OFF
  -DFEATURE_direct2d=ON
  -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF
  -DFEATURE_system_pcre2=OFF -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_freetype=OFF
  -DFEATURE_system_doubleconversion=OFF
)
# What a Qt built here is stamped with: of another version or built with
# other options, it is built anew.
qt_stamp=$(printf '%s\n' "$qt_version" "${qt_options[@]}")

# Whether the Qt for Windows that the build takes is there and current.
qt_built() {
  [ -f "$qt/lib/cmake/Qt6/Qt6Config.cmake" ] \
    && { [ -n "${QUBRA_WIN_QT:-}" ] || [ "$(cat "$qt/.qubra-built" 2>/dev/null)" = "$qt_stamp" ]; }
}

# Builds Qt for Windows into $qt. The build folder is stamped once configured:
# run again after an interruption, the build goes on where it stopped (Ninja
# redoes what was cut off) and installs; a folder configured otherwise, or
# only in part, is removed with what it installed and configured anew. Only a
# whole install gets the stamp that qt_built looks for.
step_qt() {
  if qt_built; then
    log "Qt for Windows: reusing $qt"
    return
  fi
  [ -z "${QUBRA_WIN_QT:-}" ] || { echo "QUBRA_WIN_QT=$QUBRA_WIN_QT holds no Qt for Windows" >&2; exit 1; }
  local start; start=$(seconds)
  fetch_qt_source
  local qtbuild=$cache/qt-build
  if [ -f "$qtbuild/build.ninja" ] && [ "$(cat "$qtbuild/.qubra-configured" 2>/dev/null)" = "$qt_stamp" ]; then
    log "Qt for Windows: going on with the build in $qtbuild"
  else
    log "Qt for Windows: configuring (log: $cache/qt-configure.log)"
    rm -rf "$qtbuild" "$qt"
    nice -n 15 cmake -S "$cache/src/qtbase" -B "$qtbuild" -G Ninja \
      -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_INSTALL_PREFIX="$qt" "${qt_options[@]}" \
      > "$cache/qt-configure.log" 2>&1 || { tail -n 40 "$cache/qt-configure.log"; exit 1; }
    echo "$qt_stamp" > "$qtbuild/.qubra-configured"
  fi
  log "Qt for Windows: building (log: $cache/qt-build.log)"
  nice -n 15 cmake --build "$qtbuild" -j"$jobs" > "$cache/qt-build.log" 2>&1 || { tail -n 40 "$cache/qt-build.log"; exit 1; }
  rm -f "$qt/.qubra-built"
  cmake --install "$qtbuild" > "$cache/qt-install.log" 2>&1 || { tail -n 40 "$cache/qt-install.log"; exit 1; }
  echo "$qt_stamp" > "$qt/.qubra-built"
  rm -rf "$qtbuild"
  log "Qt for Windows: built in $(( $(seconds) - start )) s into $qt ($(du -sh "$qt" | cut -f1))"
}

step_build() {
  local start; start=$(seconds)
  log "cross-building the program and the tests into $build"
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DQUBRA_WIN_QT="$qt" \
    -DCMAKE_CROSSCOMPILING_EMULATOR="$root/scripts/wine-test.sh" >/dev/null
  nice -n 10 cmake --build "$build" -j"$jobs"
  log "built in $(( $(seconds) - start )) s"
}

# The Wine prefix for the tests; Wine hands no QT_* variable from Linux to
# Windows programs, so they are set in its registry. On Windows the offscreen
# platform reads its fonts from one folder: the Liberation fonts, as on Linux.
wine_prefix() {
  if [ ! -f "$WINEPREFIX/system.reg" ]; then
    log "creating the Wine prefix $WINEPREFIX"
    mkdir -p "$WINEPREFIX"
    wineboot --init >/dev/null 2>&1 || true
  fi
  wine reg add 'HKCU\Environment' /v QT_QPA_PLATFORM /t REG_SZ /d offscreen /f >/dev/null 2>&1
  wine reg add 'HKCU\Environment' /v QT_QPA_FONTDIR /t REG_SZ \
    /d "$(winpath /usr/share/fonts/truetype/liberation2)" /f >/dev/null 2>&1
  wineserver --wait
}

# Windows path of a Linux one, for WINEPATH.
winpath() { winepath -w "$1" 2>/dev/null; }

# What a Windows binary lacks of its hardening, one line each: ASLR
# (DYNAMIC_BASE) with 64-bit addresses (HIGH_ENTROPY_VA) and DEP (NX_COMPAT),
# from its PE header; with "stack", also a stack protector, which a binary
# has when it calls __stack_chk_fail (from libssp-0.dll, or linked in).
pe_hardening_faults() {
  local file=$1 header mark
  header=$(x86_64-w64-mingw32-objdump -p "$file" 2>&1) || { echo "not a Windows binary: $header"; return; }
  for mark in DYNAMIC_BASE HIGH_ENTROPY_VA NX_COMPAT; do
    # The characteristics are listed one a line under DllCharacteristics.
    awk '/^DllCharacteristics/ { on = 1; next } on && /^[^ \t]/ { exit } on && $1 == m { found = 1 } END { exit !found }' \
      m="$mark" <<< "$header" || echo "no $mark"
  done
  if [ "${2:-}" = stack ] && ! { grep -qw __stack_chk_fail <<< "$header" \
       || x86_64-w64-mingw32-objdump -t "$file" 2>/dev/null | grep -qw __stack_chk_fail; }; then
    echo "no stack protector (__stack_chk_fail)"
  fi
}

# Every .exe and .dll that the installer and the archive ship (the install
# rules both are made from, installed into a scratch folder) must carry ASLR
# and DEP, and the program a stack protector, so that a change of toolchain,
# of options or of Qt cannot drop them unseen. The check itself must find all
# four missing in a program linked without them.
check_hardening() {
  local dir=$build/hardening
  rm -rf "$dir"
  cmake --install "$build" --prefix "$dir" >/dev/null
  local bare=$dir.bare.exe
  echo 'int main(void) { return 0; }' | x86_64-w64-mingw32-gcc-posix -x c - -o "$bare" \
    -fno-stack-protector -Wl,--disable-dynamicbase,--disable-high-entropy-va,--disable-nxcompat
  if [ "$(pe_hardening_faults "$bare" stack | wc -l)" -ne 4 ]; then
    echo "the hardening check does not see what a bare program lacks:" >&2
    pe_hardening_faults "$bare" stack >&2
    exit 1
  fi
  rm -f "$bare"
  local files f faults bad=0
  mapfile -t files < <(cd "$dir" && find . -type f \( -iname '*.exe' -o -iname '*.dll' \) | sed 's|^\./||' | sort)
  printf '%s\n' "${files[@]}" | grep -qx qubrasein.exe \
    || { echo "the install rules ship no qubrasein.exe to check" >&2; exit 1; }
  for f in "${files[@]}"; do
    faults=$(pe_hardening_faults "$dir/$f" "$([ "$f" = qubrasein.exe ] && echo stack)")
    if [ -n "$faults" ]; then
      echo "$f is shipped without its hardening: $(paste -sd, <<< "$faults" | sed 's/,/, /g')" >&2
      bad=1
    fi
  done
  [ "$bad" -eq 0 ] || { echo "build the program with $toolchain, and Qt with the Qt step" >&2; exit 1; }
  log "hardening: ASLR (64-bit) and DEP in all ${#files[@]} shipped binaries, a stack protector in qubrasein.exe"
  rm -rf "$dir"
}

step_test() {
  local start; start=$(seconds)
  check_hardening
  wine_prefix
  # The suites load Qt and the MinGW runtime from where they were built.
  local gcc_dir pthread_dir
  gcc_dir=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libstdc++-6.dll)")
  pthread_dir=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libwinpthread-1.dll)")
  # The print suite's read-back of PDFs through poppler's tools is left out:
  # poppler has no Windows build here, and Wine gives a Windows program no
  # handle to wait on for a Linux one.
  WINEPATH="$(winpath "$qt/bin");$(winpath "$gcc_dir");$(winpath "$pthread_dir")"
  export WINEPATH
  log "running the tests under Wine (offscreen platform, Russian locale)"
  local rc=0
  (cd "$build" && ctest --output-on-failure -j"$jobs") || rc=$?
  wineserver --wait
  unset WINEPATH
  log "tests finished in $(( $(seconds) - start )) s"
  return $rc
}

# The files a package puts on disk, one path a line, sorted: what the
# installer installs (less its own plug-ins and the uninstaller it writes),
# what the archive unpacks (less its README).
package_files() {
  case $1 in
    *.exe) 7z l -ba -slt "$1" | sed -n 's/^Path = //p' | grep -v -e '^\$PLUGINSDIR/' -e '^Uninstall\.exe$' ;;
    *.zip) 7z l -ba -slt "$1" | awk '/^Path = /{p=substr($0,8)} /^Folder = -/{print p}' | grep -vx 'README.txt' ;;
  esac | sort
}

step_package() {
  local start; start=$(seconds)
  log "building the installer and the portable archive"
  (cd "$build" && cpack >/dev/null)
  local installer zip
  installer=$(ls "$build"/qubrasein-*-win64.exe)
  zip=$(ls "$build"/qubrasein-*-win64-portable.zip)
  log "installer: $installer ($(du -h "$installer" | cut -f1))"
  log "portable archive: $zip ($(du -h "$zip" | cut -f1))"
  7z l "$zip" | sed -n '/^---/,/^---/p'
  # One set of install rules makes both; this catches a rule that one
  # generator follows and the other does not.
  if ! diff <(package_files "$installer") <(package_files "$zip") >&2; then
    echo "the installer and the portable archive hold different files" >&2
    exit 1
  fi
  log "packages built in $(( $(seconds) - start )) s; both hold the same $(package_files "$zip" | wc -l) files"
}

# A fresh Wine prefix for one check.
fresh_prefix() {
  rm -rf "$1"
  mkdir -p "$1"
  WINEPREFIX=$1 wineboot --init >/dev/null 2>&1 || true
  WINEPREFIX=$1 wineserver --wait
}

# Starts a program in a Wine prefix the way a user does (windows platform,
# virtual display, Russian locale, nothing on WINEPATH): it must still be
# running after 30 s, with nothing but its own folder to load from.
stays_up() {
  local prefix=$1 exe=$2 what=$3 rc=0
  log "starting $what under Wine: $exe"
  LC_ALL=ru_RU.UTF-8 LANG=ru_RU.UTF-8 WINEPREFIX=$prefix WINEDEBUG=err+module \
    timeout 30 xvfb-run -a -s "-screen 0 1280x1024x24" \
    wine "$exe" -platform windows > "$cache/smoke.log" 2>&1 || rc=$?
  WINEPREFIX=$prefix wineserver --kill || true
  WINEPREFIX=$prefix wineserver --wait || true
  # timeout ends a program that is still running with 124: it started and stayed up.
  if [ "$rc" -ne 124 ]; then
    echo "$what ended early with code $rc:" >&2
    cat "$cache/smoke.log" >&2
    exit 1
  fi
  log "$what started and was still running after 30 s"
}

# The entries under "Programs and Features" (both registry views) that name the program.
uninstall_entries() {
  awk '/^\[/ { key = $0 } /^"DisplayName"="QUBRA / && key ~ /\\\\Uninstall\\\\/ { n++ } END { print n + 0 }' \
    "$1/system.reg"
}

# Unpacks the portable archive into $portable_win of a prefix.
unpack_portable() {
  local zip dir=$1/$portable_unix
  zip=$(ls "$build"/qubrasein-*-win64-portable.zip)
  rm -rf "$dir"
  mkdir -p "$dir"
  7z x -bd -y -o"$dir" "$zip" >/dev/null
}

# The installer: installs silently into a Wine prefix of its own, then once
# more over that copy, as an update does. The second run must remove the first
# copy before it installs (a value planted under the first copy's entry is
# gone) and leave one entry under "Programs and Features". Then the installed
# program starts, and the uninstaller removes it.
smoke_installer() {
  local installer
  installer=$(ls "$build"/qubrasein-*-win64.exe)
  local prefix=$cache/wineprefix-install
  fresh_prefix "$prefix"
  local key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\QUBRAsein'
  log "installing $installer under Wine"
  WINEPREFIX=$prefix wine "$installer" /S >/dev/null 2>&1
  WINEPREFIX=$prefix wine reg add "$key" /v QubraFirstCopy /t REG_SZ /d 1 /f >/dev/null 2>&1
  WINEPREFIX=$prefix wineserver --wait
  log "installing it once more over the installed copy"
  WINEPREFIX=$prefix wine "$installer" /S >/dev/null 2>&1
  WINEPREFIX=$prefix wineserver --wait
  if WINEPREFIX=$prefix wine reg query "$key" /v QubraFirstCopy >/dev/null 2>&1; then
    echo "the second install did not uninstall the first copy" >&2
    exit 1
  fi
  local entries
  entries=$(uninstall_entries "$prefix")
  [ "$entries" -eq 1 ] || { echo "$entries entries under Programs and Features, not 1" >&2; exit 1; }
  log "the second install removed the first copy; one entry under Programs and Features"
  local dir="$prefix/drive_c/Program Files/QUBRAsein"
  local f
  for f in qubrasein.exe Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll Qt6PrintSupport.dll \
           platforms/qwindows.dll styles/qwindowsvistastyle.dll \
           libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll libssp-0.dll Uninstall.exe; do
    [ -f "$dir/$f" ] || { echo "not installed: $f" >&2; exit 1; }
  done
  local menu="$prefix/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/QUBRA стена"
  [ -f "$menu/QUBRA стена.lnk" ] || { echo "no Start-menu entry in $menu" >&2; ls -R "$prefix/drive_c/ProgramData/Microsoft/Windows/Start Menu" >&2; exit 1; }
  stays_up "$prefix" "$dir/qubrasein.exe" "the installed program"
  WINEPREFIX=$prefix wine "$dir/Uninstall.exe" /S "_?=C:\\Program Files\\QUBRAsein" >/dev/null 2>&1
  WINEPREFIX=$prefix wineserver --wait
  [ ! -f "$dir/qubrasein.exe" ] || { echo "the uninstaller left the program behind" >&2; exit 1; }
  [ "$(uninstall_entries "$prefix")" -eq 0 ] || { echo "the uninstaller left its entry behind" >&2; exit 1; }
  log "the uninstaller removed it"
}

# The portable archive: unpacked into a fresh prefix under a folder with
# Cyrillic letters and a space, the program starts from there and writes
# nothing to the disk or the registry.
smoke_portable() {
  local prefix=$cache/wineprefix-portable
  fresh_prefix "$prefix"
  unpack_portable "$prefix"
  local before=$cache/portable-before
  touch "$before"
  sleep 1
  stays_up "$prefix" "$portable_win\\qubrasein.exe" "the unpacked program"
  local written
  written=$(find "$prefix/drive_c" -newer "$before" ! -type d)
  if [ -n "$written" ] || grep -qi qubra "$prefix/user.reg" "$prefix/system.reg"; then
    echo "the unpacked program wrote files or registry entries:" >&2
    echo "$written" >&2
    grep -i qubra "$prefix/user.reg" "$prefix/system.reg" >&2 || true
    exit 1
  fi
  log "it wrote nothing to the disk or the registry"
}

step_smoke() {
  local start; start=$(seconds)
  smoke_installer
  smoke_portable
  log "packages checked in $(( $(seconds) - start )) s"
}

# Screenshots of the main window after a calculation of the first tab, the
# program unpacked from the portable archive and running under Wine on a
# virtual display with Wine's own window frames, at 100 % (96 dpi) and 150 %
# (144 dpi).
step_shots() {
  local out=${QUBRA_WIN_SHOTS:-$build/shots}
  mkdir -p "$out"
  local dpi
  for dpi in 96 144; do
    local prefix=$cache/wineprefix-shots-$dpi
    local scale=$(( dpi * 100 / 96 ))
    local width=$(( 1280 * scale / 100 )) height=$(( 1024 * scale / 100 ))
    export WINEPREFIX=$prefix
    [ -f "$prefix/system.reg" ] || { mkdir -p "$prefix"; wineboot --init >/dev/null 2>&1 || true; }
    wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null 2>&1
    wineserver --wait
    unpack_portable "$prefix"
    local display=:$(( 90 + dpi % 7 ))
    Xvfb "$display" -screen 0 "${width}x${height}x24" -nolisten tcp >/dev/null 2>&1 &
    local xvfb=$!
    sleep 2
    DISPLAY=$display LC_ALL=ru_RU.UTF-8 LANG=ru_RU.UTF-8 \
      wine explorer "/desktop=qubra,${width}x${height}" "$portable_win\\qubrasein.exe" -platform windows \
      >/dev/null 2>&1 &
    sleep 25
    # The about box comes first; Enter closes it. Then the first tab's
    # calculate button, at its place in the centred main window.
    DISPLAY=$display xdotool key Return
    sleep 2
    DISPLAY=$display xdotool mousemove $(( width / 2 + (160 - 418) * scale / 100 )) \
      $(( height / 2 + 287 * scale / 100 )) click 1
    sleep 3
    DISPLAY=$display import -window root "$out/main-$scale.png"
    wineserver --kill || true
    kill "$xvfb" 2>/dev/null || true
    wait "$xvfb" 2>/dev/null || true
    log "screenshot: $out/main-$scale.png"
  done
  export WINEPREFIX=$cache/wineprefix
}

# The Windows part of the project's tests (scripts/test.sh): where a Qt for
# Windows is built already, the program and the suites are cross-built, the
# suites run under Wine and both downloads are built; building Qt is left to
# a run of its own.
step_ci() {
  if ! qt_built; then
    log "Windows: no Qt for Windows built in $qt; the Windows suites are skipped (bash scripts/windows.sh builds it)"
    return
  fi
  log "Windows: the cross-build, its suites under Wine, the installer and the archive"
  local s
  for s in setup build test package; do "step_$s"; done
}

main() {
  local steps=("$@")
  [ ${#steps[@]} -gt 0 ] || steps=(setup qt build test package smoke)
  local s
  for s in "${steps[@]}"; do
    case $s in
      setup|qt|build|test|package|smoke|shots|ci) "step_$s" ;;
      *) echo "unknown step: $s" >&2; exit 2 ;;
    esac
  done
}

main "$@"
