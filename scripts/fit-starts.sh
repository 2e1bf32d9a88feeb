#!/usr/bin/env bash
# Starts the program again and again as a user's first start after logging
# in: each time on a fresh X display with openbox up and its work area set,
# quiet or with busy loops on every core, and counts the starts that end with
# any part of the main window's frame off the screen, or with the window not
# framed by the window manager. Not a test: a count to read, with the fit's
# log of each missed start kept.
#
#   bash scripts/fit-starts.sh [runs] [screen...]
#
# runs     starts per screen and load (default 40)
# screen   WIDTHxHEIGHT@SCALE, the free area (the screen less its task bar) and
#          the scaling (default: 1920x1000@2 1366x728@1.25)
# QUBRA_FIT_LOAD   "quiet", "loaded" or "both" (default both)
# QUBRA_FIT_BIN    the program (default build/qubrasein)
# QUBRA_FIT_OUT    where the logs of missed starts go, the program's and
#                  openbox's (default build/fit-starts)
# QUBRA_FIT_WAIT   seconds a start is given before it is judged (default 12)
#
# Needs: openbox xvfb xauth xdotool x11-utils.
set -u
cd "$(dirname "$0")/.."
runs=${1:-40}
shift || true
screens=("$@")
[ ${#screens[@]} -gt 0 ] || screens=(1920x1000@2 1366x728@1.25)
load=${QUBRA_FIT_LOAD:-both}
bin=$(readlink -f "${QUBRA_FIT_BIN:-build/qubrasein}")
out=$(readlink -m "${QUBRA_FIT_OUT:-build/fit-starts}")
wait_s=${QUBRA_FIT_WAIT:-12}
title="Программа по расчету стен QUBRA"
[ -x "$bin" ] || { echo "fit-starts: no program at $bin (bash scripts/build.sh)" >&2; exit 2; }
for c in openbox Xvfb xdotool xprop xwininfo; do
  command -v "$c" >/dev/null || { echo "fit-starts: missing $c (apt-get install openbox xvfb xauth xdotool x11-utils)" >&2; exit 2; }
done
mkdir -p "$out"

busy=()
start_load() {
  local n=$(( $(nproc) + 1 ))
  for _ in $(seq "$n"); do (while :; do :; done) & busy+=($!); done
}
stop_load() {
  [ ${#busy[@]} -eq 0 ] || kill "${busy[@]}" 2>/dev/null
  wait "${busy[@]}" 2>/dev/null
  busy=()
}
trap 'stop_load; kill $(jobs -p) 2>/dev/null' EXIT

free_display() {
  local d=$(( 700 + RANDOM % 200 ))
  while [ -e "/tmp/.X${d}-lock" ] || [ -e "/tmp/.X11-unix/X${d}" ]; do d=$(( d + 1 )); done
  echo "$d"
}

# One start; prints "ok", "off <why>" or "unframed <why>".
one_start() {
  local width=$1 height=$2 scale=$3 log=$4
  local d xvfb display
  # A display number another server holds (its lock gone, its socket not)
  # is given up for the next.
  for _ in 1 2 3 4 5; do
    d=$(free_display)
    display=":$d"
    # -noreset: a server left by its last client starts anew, and a client
    # that connects meanwhile is refused; this script's own probes (xdpyinfo,
    # xprop) are such last clients just as openbox connects. A display of a
    # log-in always has its session's clients.
    Xvfb "$display" -screen 0 "${width}x${height}x24" -nolisten tcp -noreset > "$log.xvfb" 2>&1 &
    xvfb=$!
    sleep 0.2
    kill -0 "$xvfb" 2>/dev/null && break
  done
  # A busy machine may take seconds to bring a display up; openbox started
  # before it is there ends at once ("Failed to open the display"), and the
  # program then shows without a window manager.
  for _ in $(seq 600); do xdpyinfo -display "$display" >/dev/null 2>&1 && break; sleep 0.05; done
  DISPLAY=$display openbox > "$log.openbox" 2>&1 &
  local wm=$!
  # As after a log-in: the window manager has set its work area.
  local up=no
  for _ in $(seq 600); do
    if DISPLAY=$display xprop -root _NET_WORKAREA 2>/dev/null | grep -q '='; then up=yes; break; fi
    kill -0 "$wm" 2>/dev/null || break
    sleep 0.05
  done
  if [ "$up" = no ]; then
    # Whether the display was still there: openbox refused by a display
    # that is up and answering, or a display gone.
    local answers=no alive=no
    xdpyinfo -display "$display" >/dev/null 2>&1 && answers=yes
    kill -0 "$xvfb" 2>/dev/null && alive=yes
    kill "$wm" "$xvfb" 2>/dev/null; wait "$wm" "$xvfb" 2>/dev/null
    echo "none openbox did not come up on $display: $(head -c 200 "$log.openbox" | tr '\n' ' ')" \
      "(the display running: $alive, answering: $answers) $(tail -c 200 "$log.xvfb")"
    return
  fi
  DISPLAY=$display QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=$scale QT_LOGGING_RULES="qubra.fit.debug=true" \
    "$bin" > "$log" 2>&1 &
  local prog=$!
  sleep "$wait_s"
  local verdict
  verdict=$(DISPLAY=$display judge "$width" "$height")
  kill -0 "$wm" 2>/dev/null || verdict+=" (openbox had ended)"
  kill "$prog" 2>/dev/null; wait "$prog" 2>/dev/null
  kill "$wm" 2>/dev/null; wait "$wm" 2>/dev/null
  kill "$xvfb" 2>/dev/null; wait "$xvfb" 2>/dev/null
  echo "$verdict"
}

# The main window's frame against the screen.
judge() {
  local width=$1 height=$2
  local id
  id=$(xdotool search --onlyvisible --name "^${title}\$" 2>/dev/null | head -n 1)
  [ -n "$id" ] || { echo "off no main window on screen"; return; }
  local extents
  extents=$(xprop -id "$id" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= //p' | tr -d ' ')
  local info x y w h
  info=$(xwininfo -id "$id")
  x=$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info")
  y=$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info")
  w=$(sed -n 's/.*Width: *//p' <<<"$info")
  h=$(sed -n 's/.*Height: *//p' <<<"$info")
  local parent
  parent=$(xwininfo -children -id "$id" | sed -n 's/.*Parent window id: \(0x[0-9a-f]*\).*/\1/p')
  local root
  root=$(xwininfo -root | sed -n 's/.*Window id: \(0x[0-9a-f]*\).*/\1/p')
  if [ -z "$extents" ] || [ "$parent" = "$root" ]; then
    # What the window manager knows of the window.
    local listed=no state
    xprop -root _NET_CLIENT_LIST 2>/dev/null | grep -qi "$(printf '0x%x' "$id")" && listed=yes
    state=$(xprop -id "$id" WM_STATE 2>/dev/null | sed -n 's/.*window state: //p')
    echo "unframed client ${w}x${h}+${x}+${y} (in the manager's list: $listed; WM_STATE: ${state:-none})"
    return
  fi
  local l r t b
  IFS=, read -r l r t b <<<"$extents"
  local fx=$(( x - l )) fy=$(( y - t )) fw=$(( w + l + r )) fh=$(( h + t + b ))
  if [ "$fx" -lt 0 ] || [ "$fy" -lt 0 ] || [ $(( fx + fw )) -gt "$width" ] || [ $(( fy + fh )) -gt "$height" ]; then
    echo "off frame ${fw}x${fh}+${fx}+${fy} on ${width}x${height}"
  else
    echo "ok frame ${fw}x${fh}+${fx}+${fy}"
  fi
}

loads=()
case $load in
  quiet) loads=(quiet) ;;
  loaded) loads=(loaded) ;;
  *) loads=(quiet loaded) ;;
esac

status=0
for screen in "${screens[@]}"; do
  size=${screen%@*}; scale=${screen#*@}
  width=${size%x*}; height=${size#*x}
  for l in "${loads[@]}"; do
    [ "$l" = loaded ] && start_load
    missed=0 unframed=0 skipped=0
    for i in $(seq "$runs"); do
      log="$out/$screen-$l-$i.log"
      verdict=$(one_start "$width" "$height" "$scale" "$log")
      case $verdict in
        ok*) rm -f "$log" "$log.openbox" "$log.xvfb" ;;
        none*) skipped=$(( skipped + 1 )); rm -f "$log"; echo "  $screen $l start $i: not counted: ${verdict#none }" ;;
        unframed*) unframed=$(( unframed + 1 )); echo "  $screen $l start $i: $verdict (log: $log)" ;;
        *) missed=$(( missed + 1 )); echo "  $screen $l start $i: $verdict (log: $log)" ;;
      esac
    done
    stop_load
    counted=$(( runs - skipped ))
    echo "$screen $l: $missed of $counted starts with the frame off the screen, $unframed not framed" \
      "($skipped not counted: the window manager did not come up)"
    [ $(( missed + unframed )) -eq 0 ] || status=1
  done
done
exit $status
