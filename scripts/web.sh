#!/usr/bin/env bash
# Builds the program for WebAssembly, to run in a browser with nothing to
# install, puts together the folder a web host serves, and checks it in real
# browsers: Chromium, Firefox ESR and WebKitGTK. On demand only.
#
#   bash scripts/web.sh [step...]     steps: setup qt build dist test (default:
#                                     these, in this order) and, on request only,
#                                     tables   the QtTest programs built for wasm,
#                                              in the browsers
#                                     shots    screenshots of the page into
#                                              build-web/shots (or QUBRA_WEB_SHOTS)
#                                     serve    build-web/dist on http://127.0.0.1:PORT/
#                                     floor    the start-up benchmark's floor for
#                                              wasm and its page (bench/web.sh)
#                                     ci       setup build dist test where a Qt
#                                              for wasm is built, else nothing
#                                              (scripts/test.sh runs it)
#
# QUBRA_WEB_CACHE  where Qt for wasm, its source and emscripten's writable cache
#                  are kept (default ~/.cache/qubra-web); Qt is built there once.
# QUBRA_WEB_QT     a Qt 6.4.2 for wasm that is already built; skips the Qt step.
# QUBRA_WEB_BUILD  the build folder (default build-web).
# QUBRA_WEB_JOBS   parallel jobs (default 2).
# QUBRA_WEB_PORT   the port of serve and of the browser test (default 8040).
# QUBRA_WEB_BROWSERS  the browsers of test, tables and shots, as tests/web/browser.js
#                  names them (default: the page test in "chromium
#                  chromium-window firefox firefox-nowebgl", the others in
#                  "chromium firefox").
# QUBRA_WEB_DISPLAY   the first X display number tried for a browser's virtual
#                  display (default 600).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
cache=${QUBRA_WEB_CACHE:-$HOME/.cache/qubra-web}
build=${QUBRA_WEB_BUILD:-build-web}
jobs=${QUBRA_WEB_JOBS:-2}
port=${QUBRA_WEB_PORT:-8040}
qt_version=6.4.2
qt=${QUBRA_WEB_QT:-$cache/qt-$qt_version-wasm}

log() { echo "== $*"; }
seconds() { date +%s; }

step_setup() {
  bash scripts/setup.sh ninja-build emscripten nodejs chromium firefox-esr webkit2gtk-driver gzip brotli fonttools \
    qt6-l10n-tools
  # npm comes with some builds of node; Debian's own node needs Debian's npm.
  command -v npm >/dev/null || bash scripts/setup.sh npm
  # The browser driver, at the version and with the files package-lock.json names.
  npm ci --no-audit --no-fund --loglevel=error
}

# Debian's emscripten, made usable by Qt's build and by a user's one:
# - its config freezes the cache under /usr/share; a copy of the config lets
#   emscripten build what it lacks into a copy of the cache;
# - its JavaScript tools need node to find Debian's acorn;
# - Qt looks for an emsdk folder: a stand-in with the config (its
#   EMSCRIPTEN_ROOT is the folder itself) and links to the compilers and to
#   emscripten's CMake files.
emscripten_env() {
  local emsdk=$cache/emsdk
  if [ ! -d "$cache/emscripten-cache" ]; then
    log "copying emscripten's cache into $cache/emscripten-cache"
    mkdir -p "$cache"
    rm -rf "$cache/emscripten-cache.tmp"
    cp -a /usr/share/emscripten/cache "$cache/emscripten-cache.tmp"
    rm -f "$cache/emscripten-cache.tmp/cache.lock"
    mv "$cache/emscripten-cache.tmp" "$cache/emscripten-cache"
  fi
  mkdir -p "$emsdk"
  sed -e "s|^FROZEN_CACHE = .*|FROZEN_CACHE = False|" \
      -e "s|^EMSCRIPTEN_ROOT = .*|EMSCRIPTEN_ROOT = '.'|" \
      /usr/share/emscripten/.emscripten > "$emsdk/.emscripten.tmp"
  printf "\nCACHE = '%s'\n" "$cache/emscripten-cache" >> "$emsdk/.emscripten.tmp"
  mv "$emsdk/.emscripten.tmp" "$emsdk/.emscripten"
  ln -sfn /usr/bin/emcc "$emsdk/emcc"
  ln -sfn /usr/bin/em++ "$emsdk/em++"
  ln -sfn /usr/share/emscripten/cmake "$emsdk/cmake"
  export EMSDK=$emsdk
  export EM_CONFIG=$emsdk/.emscripten
  export EMSCRIPTEN=/usr/share/emscripten
  export NODE_PATH=/usr/share/nodejs
}

# Qt for wasm: static, single-threaded, and only what the program uses. Off
# beyond Qt's own choices for the browser: the modules the program does not
# link (SQL, network, concurrent, XML), and within the modules it links every
# widget, dialog and format it never shows or reads: style sheets and the
# Windows style (the program draws with Fusion); the Markdown and ODF text
# formats and the CSS parser; the GIF, ICO, JPEG, PPM and XBM readers and
# animated images (the program ships BMP and PNG pictures only); the print,
# print preview, file, colour, font, input, progress and error dialogs, the
# wizard; the item views but the list of a combo box, the completers, the file
# system model; the spin boxes, date and calendar widgets, dial, LCD number,
# progress bar, splitter, rubber band, tool bar, tool box, dock widgets, MDI
# area, command link button, key sequence edit, splash screen, text browser,
# syntax highlighter, graphics view and effects, scroller, gestures, undo
# framework, "What's this?" mode, widget effects, tablet events, session
# management; the MIME database, the command-line parser, the file system
# watcher, shared memory and semaphores, and the Hijri and Jalali calendars.
qt_features_off=(
  thread sql network concurrent xml
  style-stylesheet style-windows textmarkdownreader textmarkdownwriter textodfwriter cssparser
  gif ico jpeg movie imageformat_ppm imageformat_xbm
  printdialog printpreviewdialog printpreviewwidget filedialog colordialog fontdialog inputdialog
  progressdialog errormessage wizard
  listwidget treewidget tablewidget tableview treeview columnview datawidgetmapper completer fscompleter
  filesystemmodel fontcombobox spinbox datetimeedit calendarwidget dial lcdnumber progressbar splitter
  rubberband toolbar toolbox dockwidget mdiarea commandlinkbutton keysequenceedit splashscreen
  textbrowser syntaxhighlighter graphicsview graphicseffect scroller gestures undocommand undostack
  undogroup undoview whatsthis effects tabletevent sessionmanager
  mimetype commandlineparser filesystemwatcher sharedmemory systemsemaphore
  hijricalendar islamiccivilcalendar jalalicalendar
)

# Qt's source as the build takes it: Debian's, with these patches applied in
# this order.
# - qt-features-off.patch: three places where Qt 6.4.2 does not build without
#   a feature (the tool bar's removed functions, compiled even without the
#   tool bar; the Widgets module's forward of the file system model, which
#   all of Widgets' headers include; and the browser plugin's include of the
#   MIME database, which it does not use), each left out with its feature.
# - qt-canvas2d.patch: the browser plugin draws the windows on the page's
#   canvas through its 2D context instead of WebGL, which many browsers do
#   not give a machine without a graphics card (README, "Drawn on the 2D
#   canvas"); so Qt is built without OpenGL.
# - qt-wheel.patch: a notch of the wheel that no widget takes (nothing under
#   the pointer scrolls or is the box the user is in, or the window is under
#   a modal one) goes on to the page, which scrolls where the window is
#   larger than it. The browser plugin took every notch, delivered later,
#   so the page never scrolled by the wheel over the program: it delivers
#   the notch at once and tells the browser whether a widget took it; while
#   a list or menu is open, every notch is the program's.
qt_patches=(web/qt/qt-features-off.patch web/qt/qt-canvas2d.patch web/qt/qt-wheel.patch)
qt_patches_stamp() { (cd "$root" && cat "${qt_patches[@]}" | sha256sum | cut -c1-64); }

# Applies the patches to the Qt source in $1 ($cache/src/qtbase), which then
# records them. A source that records other patches, or none but does not
# take them all as they are (an older run's, with patches since changed), is
# unpacked anew from Debian's files first. Each test is a dry run that must
# apply every hunk as asked: --force keeps GNU patch from guessing.
apply_qt_patches() {
  local tree=$1 want patch
  want=$(qt_patches_stamp)
  if [ "$(cat "$tree/.qubra-patches" 2>/dev/null)" = "$want" ]; then
    log "Qt for wasm: the source holds the build's patches"
    return
  fi
  local p=(patch -d "$tree" -p1 --batch --force --silent)
  local clean=1
  [ ! -e "$tree/.qubra-patches" ] || clean=0
  for patch in "${qt_patches[@]}"; do
    [ "$clean" = 1 ] && "${p[@]}" --dry-run < "$root/$patch" >/dev/null 2>&1 || clean=0
  done
  if [ "$clean" = 0 ]; then
    log "Qt for wasm: the source holds other changes; unpacking it anew"
    rm -rf "$tree"
    bash scripts/qt-source.sh "$(dirname "$tree")"
  fi
  for patch in "${qt_patches[@]}"; do
    log "Qt for wasm: applying $patch"
    "${p[@]}" < "$root/$patch"
  done
  echo "$want" > "$tree/.qubra-patches"
}

qt_options=(-platform wasm-emscripten -release -static -nomake tests -nomake examples -no-opengl)
for f in "${qt_features_off[@]}"; do qt_options+=("-no-feature-$f"); done
# What a Qt built here is stamped with: built with other options or patches,
# it is built anew.
qt_stamp=$(printf '%s\n' "$qt_version" "${qt_options[@]}" "$(qt_patches_stamp)")

# Whether the Qt for wasm that the build takes is there and current.
qt_built() {
  [ -f "$qt/lib/cmake/Qt6/Qt6Config.cmake" ] \
    && { [ -n "${QUBRA_WEB_QT:-}" ] || [ "$(cat "$qt/.qubra-built" 2>/dev/null)" = "$qt_stamp" ]; }
}

# Builds Qt for wasm into $qt. The build folder is stamped once configured:
# run again after an interruption, the build goes on where it stopped (Ninja
# redoes what was cut off) and installs; a folder configured otherwise, or
# only in part, is removed with what it installed and configured anew. Only a
# whole install gets the stamp that qt_built looks for.
step_qt() {
  if qt_built; then
    log "Qt for wasm: reusing $qt"
    return
  fi
  [ -z "${QUBRA_WEB_QT:-}" ] || { echo "QUBRA_WEB_QT=$QUBRA_WEB_QT holds no Qt for wasm" >&2; exit 1; }
  local start; start=$(seconds)
  emscripten_env
  bash scripts/qt-source.sh "$cache/src"
  apply_qt_patches "$cache/src/qtbase"
  local qtbuild=$cache/qt-build
  if [ -f "$qtbuild/build.ninja" ] && [ "$(cat "$qtbuild/.qubra-configured" 2>/dev/null)" = "$qt_stamp" ]; then
    log "Qt for wasm: going on with the build in $qtbuild"
  else
    log "Qt for wasm: configuring (log: $cache/qt-configure.log)"
    rm -rf "$qtbuild" "$qt"
    mkdir -p "$qtbuild"
    (cd "$qtbuild" && nice -n 19 "$cache/src/qtbase/configure" -prefix "$qt" -qt-host-path /usr "${qt_options[@]}" \
      -- -G Ninja -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake) \
      > "$cache/qt-configure.log" 2>&1 || { tail -n 40 "$cache/qt-configure.log"; exit 1; }
    echo "$qt_stamp" > "$qtbuild/.qubra-configured"
  fi
  log "Qt for wasm: building (log: $cache/qt-build.log)"
  nice -n 19 cmake --build "$qtbuild" -j"$jobs" > "$cache/qt-build.log" 2>&1 || { tail -n 40 "$cache/qt-build.log"; exit 1; }
  rm -f "$qt/.qubra-built"
  cmake --install "$qtbuild" > "$cache/qt-install.log" 2>&1 || { tail -n 40 "$cache/qt-install.log"; exit 1; }
  echo "$qt_stamp" > "$qt/.qubra-built"
  rm -rf "$qtbuild"
  log "Qt for wasm: built in $(( $(seconds) - start )) s into $qt ($(du -sh "$qt" | cut -f1))"
}

step_build() {
  [ -f "$qt/lib/cmake/Qt6/qt.toolchain.cmake" ] || { echo "no Qt for wasm in $qt: run the qt step first" >&2; exit 1; }
  emscripten_env
  local start; start=$(seconds)
  log "building the program and the test tables for wasm into $build"
  # Qt's own fonts for the browser, which the program brings cut (cmake/WebBuild.cmake).
  bash scripts/qt-source.sh "$cache/src"
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DQUBRA_WEB_QT_FONT_DIR="$cache/src/qtbase/src/3rdparty/wasm" \
    -DCMAKE_TOOLCHAIN_FILE="$qt/lib/cmake/Qt6/qt.toolchain.cmake" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake >/dev/null
  nice -n 10 cmake --build "$build" -j"$jobs"
  log "built in $(( $(seconds) - start )) s; qubrasein.wasm $(stat -c %s "$build/qubrasein.wasm") bytes," \
    "$(gzip -9 -c "$build/qubrasein.wasm" | wc -c) gzipped"
}

# The page with the sizes of the program's two files written in, for its
# download's progress: page_with_sizes PAGE PROGRAM BUILD-DIR.
page_with_sizes() {
  local js wasm
  js=$(stat -c %s "$3/$2.js")
  wasm=$(stat -c %s "$3/$2.wasm")
  sed "s|/\*@SIZES@\*/|'$2.js': $js, '$2.wasm': $wasm|" "$1"
  grep -q '/\*@SIZES@\*/' "$1" || { echo "$1 has no place for the program's sizes" >&2; return 1; }
}

# A file's .gz and .br beside it, as a web server sends them in its place.
precompress() {
  gzip -9 -n -c "$1" > "$1.gz"
  brotli -q 11 -f -o "$1.br" "$1"
}

version() { sed -n 's/^project(QUBRAsein VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt; }

# What a web server must serve, in build-web/dist and, zipped, in
# build-web/qubrasein-<version>-web.zip: the page and its script, the web app
# manifest and the icons, Qt's loader, the program, and the service worker,
# which names the build (the version and a digest of the files) and the files
# it keeps. Every large file also comes precompressed as .gz and .br.
step_dist() {
  [ -f "$build/qubrasein.wasm" ] || { echo "no $build/qubrasein.wasm: run the build step first" >&2; exit 1; }
  local v dist=$build/dist; v=$(version)
  rm -rf "$dist.tmp"
  mkdir -p "$dist.tmp"
  cp web/page/fit.js web/page/access.js web/page/manifest.webmanifest "$dist.tmp/"
  page_with_sizes web/page/index.html qubrasein "$build" > "$dist.tmp/index.html"
  cp resources/icon.svg resources/icon128.png resources/icon192.png resources/icon512.png "$dist.tmp/"
  cp "$build/qubrasein.js" "$build/qubrasein.wasm" "$dist.tmp/"
  # Qt's loader, telling the page of the program's bytes as they come.
  patch --batch --silent -o "$dist.tmp/qtloader.js" "$build/qtloader.js" web/qt/qtloader.patch
  local files digest
  files=$(cd "$dist.tmp" && ls | sort)
  digest=$(cd "$dist.tmp" && cat $files | sha256sum | cut -c1-12)
  sed -e "s|@BUILD@|$v-$digest|" -e "s|/\*@FILES@\*/\[\]|[$(printf "'%s', " $files | sed 's/, $//')]|" \
    web/page/sw.js > "$dist.tmp/sw.js"
  local f
  for f in "$dist.tmp"/*; do
    case $f in *.png) continue ;; esac # compressed already
    [ "$(stat -c %s "$f")" -ge 1024 ] || continue
    precompress "$f"
  done
  rm -rf "$dist"
  mv "$dist.tmp" "$dist"
  local zip stage=$build/qubrasein-$v-web
  zip=$(cd "$build" && pwd)/qubrasein-$v-web.zip
  rm -rf "$zip" "$stage"
  cp -a "$dist" "$stage"
  (cd "$build" && cmake -E tar cf "$zip" --format=zip "qubrasein-$v-web")
  rm -rf "$stage"
  log "$dist (build $v-$digest) and $zip:"
  (cd "$dist" && for f in $(ls | grep -v '\.\(gz\|br\)$'); do
    printf '  %-22s %9s' "$f" "$(stat -c %s "$f")"
    if [ -f "$f.gz" ]; then printf ' %9s .gz %9s .br' "$(stat -c %s "$f.gz")" "$(stat -c %s "$f.br")"; fi
    echo
  done)
}

# The start-up benchmark's floor (bench/web.sh), built on demand beside the
# program, and its page in build-web/floor: the program's page and loader
# with the floor in the program's place, served as /floor/ beside it.
step_floor() {
  [ -f "$build/build.ninja" ] || { echo "no $build: run the build step first" >&2; exit 1; }
  dist_current
  emscripten_env
  log "building the benchmark's floor for wasm"
  nice -n 10 cmake --build "$build" -j"$jobs" --target qubra_floor
  local floor=$build/floor f
  rm -rf "$floor"
  mkdir -p "$floor"
  cp "$build/dist/fit.js" "$build/dist/access.js" "$build/dist/qtloader.js" "$build/dist/manifest.webmanifest" "$build/dist/icon.svg" \
    "$build/dist/icon128.png" "$build/qubra_floor.js" "$build/qubra_floor.wasm" "$floor/"
  page_with_sizes web/page/index.html qubra_floor "$build" \
    | sed "s|loadEmscriptenModule('qubrasein')|loadEmscriptenModule('qubra_floor')|" > "$floor/index.html"
  grep -q "loadEmscriptenModule('qubra_floor')" "$floor/index.html" || { echo "web/page/index.html loads no qubrasein" >&2; exit 1; }
  for f in "$floor"/*.js "$floor"/*.wasm "$floor"/index.html; do precompress "$f"; done
  log "the floor's page in $floor; qubra_floor.wasm $(stat -c %s "$floor/qubra_floor.wasm") bytes," \
    "$(stat -c %s "$floor/qubra_floor.wasm.br") brotli"
}

# The browser test wants the folder a host gets, and a current one.
dist_current() {
  [ -f "$build/dist/qubrasein.wasm" ] && cmp -s "$build/qubrasein.wasm" "$build/dist/qubrasein.wasm" || step_dist
}

browser() {
  local mode=$1 out=$2
  # shellcheck disable=SC2086
  node tests/web/run.js "$build" "$out" "$port" "$mode" ${QUBRA_WEB_BROWSERS:-}
}

step_tables() {
  dist_current
  log "the QtTest programs built for wasm, in the browsers"
  browser tables "$build/browser"
}

step_test() {
  step_tables
  log "the page in the browsers"
  browser page "$build/browser"
  log "the page in WebKit"
  node tests/web/webkit-test.js "$build" "$build/browser" "$port"
}

step_shots() {
  dist_current
  local out=${QUBRA_WEB_SHOTS:-$build/shots}
  browser shots "$out"
  log "screenshots in $out"
}

step_serve() {
  dist_current
  log "serving $build/dist on http://127.0.0.1:$port/ (Ctrl+C ends)"
  exec node tests/web/serve.js "$build/dist" "$port"
}

# The browser's part of the project's tests (scripts/test.sh): where a Qt for
# wasm is built already, the program and its test programs are built and run
# in the browsers with the page test; building Qt is left to a run of its own.
step_ci() {
  if ! qt_built; then
    log "browser: no Qt for wasm built in $qt; the browser suites are skipped (bash scripts/web.sh builds it)"
    return
  fi
  log "browser: the wasm build, its test tables and the page in the browsers"
  local s
  for s in setup build dist test; do "step_$s"; done
}

main() {
  local steps=("$@")
  [ ${#steps[@]} -gt 0 ] || steps=(setup qt build dist test)
  local s
  for s in "${steps[@]}"; do
    case $s in
      setup|qt|build|dist|test|tables|shots|serve|floor|ci) "step_$s" ;;
      *) echo "unknown step: $s" >&2; exit 2 ;;
    esac
  done
}

main "$@"
