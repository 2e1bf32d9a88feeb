#!/usr/bin/env bash
# Builds the program for WebAssembly, to run in a browser with nothing to
# install, and checks it in a real headless Chromium. On demand only.
#
#   bash scripts/web.sh [step...]     steps: setup qt build test (default: these,
#                                     in this order) and, on request only,
#                                     tables   the number and model test tables
#                                              built for wasm and run under node
#                                     shots    screenshots of the page into
#                                              build-web/shots (or QUBRA_WEB_SHOTS)
#                                     serve    the page on http://127.0.0.1:PORT/
#
# QUBRA_WEB_CACHE  where Qt for wasm, its source and emscripten's writable cache
#                  are kept (default ~/.cache/qubra-web); Qt is built there once.
# QUBRA_WEB_QT     a Qt 6.4.2 for wasm that is already built; skips the Qt step.
# QUBRA_WEB_BUILD  the build folder (default build-web).
# QUBRA_WEB_JOBS   parallel jobs (default 2).
# QUBRA_WEB_PORT   the port of serve and of the browser test (default 8040).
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
  bash scripts/setup.sh ninja-build emscripten nodejs node-ws chromium gzip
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

step_qt() {
  if [ -f "$qt/lib/cmake/Qt6/Qt6Config.cmake" ] && { [ -n "${QUBRA_WEB_QT:-}" ] || [ -f "$qt/.qubra-built" ]; }; then
    log "Qt for wasm: reusing $qt"
    return
  fi
  [ -z "${QUBRA_WEB_QT:-}" ] || { echo "QUBRA_WEB_QT=$QUBRA_WEB_QT holds no Qt for wasm" >&2; exit 1; }
  local start; start=$(seconds)
  emscripten_env
  bash scripts/qt-source.sh "$cache/src"
  local qtbuild=$cache/qt-build
  log "Qt for wasm: configuring (log: $cache/qt-configure.log)"
  rm -rf "$qtbuild" "$qt"
  mkdir -p "$qtbuild"
  # Static, single-threaded; only what the program uses. Off as well, for the
  # download's size: style sheets, the Markdown and ODF text formats, and the
  # GIF, ICO and JPEG readers (the program ships BMP and PNG pictures only).
  (cd "$qtbuild" && nice -n 19 "$cache/src/qtbase/configure" -prefix "$qt" \
    -platform wasm-emscripten -qt-host-path /usr -release -static \
    -nomake tests -nomake examples \
    -no-feature-thread -no-feature-sql -no-feature-network -no-feature-concurrent -no-feature-xml \
    -no-feature-style-stylesheet -no-feature-textmarkdownreader -no-feature-textmarkdownwriter \
    -no-feature-textodfwriter -no-feature-gif -no-feature-ico -no-feature-jpeg -no-feature-movie \
    -- -G Ninja -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake) \
    > "$cache/qt-configure.log" 2>&1 || { tail -n 40 "$cache/qt-configure.log"; exit 1; }
  log "Qt for wasm: building (log: $cache/qt-build.log)"
  nice -n 19 cmake --build "$qtbuild" -j"$jobs" > "$cache/qt-build.log" 2>&1 || { tail -n 40 "$cache/qt-build.log"; exit 1; }
  cmake --install "$qtbuild" > "$cache/qt-install.log" 2>&1 || { tail -n 40 "$cache/qt-install.log"; exit 1; }
  touch "$qt/.qubra-built"
  rm -rf "$qtbuild"
  log "Qt for wasm: built in $(( $(seconds) - start )) s into $qt ($(du -sh "$qt" | cut -f1))"
}

step_build() {
  [ -f "$qt/lib/cmake/Qt6/qt.toolchain.cmake" ] || { echo "no Qt for wasm in $qt: run the qt step first" >&2; exit 1; }
  emscripten_env
  local start; start=$(seconds)
  log "building the program and the test tables for wasm into $build"
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$qt/lib/cmake/Qt6/qt.toolchain.cmake" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake >/dev/null
  nice -n 10 cmake --build "$build" -j"$jobs"
  log "built in $(( $(seconds) - start )) s; qubrasein.wasm $(stat -c %s "$build/qubrasein.wasm") bytes," \
    "$(gzip -9 -c "$build/qubrasein.wasm" | wc -c) gzipped"
}

browser() {
  NODE_PATH=/usr/share/nodejs node web/browser-test.js "$build" "$1" "$port" "$2"
}

step_tables() {
  log "the number and model test tables in headless Chromium"
  browser "$build/browser" tables
}

step_test() {
  step_tables
  log "the page in headless Chromium"
  browser "$build/browser" page
}

step_shots() {
  local out=${QUBRA_WEB_SHOTS:-$build/shots}
  browser "$out" shots
  log "screenshots in $out"
}

step_serve() {
  log "serving $build on http://127.0.0.1:$port/ (Ctrl+C ends)"
  NODE_PATH=/usr/share/nodejs exec node web/serve.js "$build" "$port"
}

main() {
  local steps=("$@")
  [ ${#steps[@]} -gt 0 ] || steps=(setup qt build test)
  local s
  for s in "${steps[@]}"; do
    case $s in
      setup|qt|build|test|tables|shots|serve) "step_$s" ;;
      *) echo "unknown step: $s" >&2; exit 2 ;;
    esac
  done
}

main "$@"
