#!/usr/bin/env bash
# Under a real window manager (openbox in a private Xvfb server), quorvane comes back with the
# same outer size and place run after run: a fresh start is centred with the designed client
# area; then, three times, the window is moved and resized, closed politely, and must reopen
# exactly as its settings file says and as it was left.
# Usage: xvfb_placement.sh QUORVANE X_CLOSE_WINDOW QUORVANE_WINDOW. Exit 77 (skipped) without
# the X tools.
set -u
program=$1
closer=$2
window_program=$3
. "$(dirname "$0")/xvfb_start.sh"
begin_x_test Xvfb openbox xdotool xwininfo xprop
fail() { echo "FAIL: $*"; [ -f "$work/app.log" ] && cat "$work/app.log"; exit 1; }
start_private_xvfb || fail "Xvfb did not start"
export XDG_CONFIG_HOME="$work/config"

openbox --sm-disable >"$work/wm.log" 2>&1 &
wm_pid=$!
for _ in $(seq 100); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  sleep 0.1
done
xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id' || fail "openbox did not start"

# The settings file lands beside the program, so a copy keeps the build folder's untouched.
copy_programs || fail "the programs could not be copied"
ini="$work/bin/quorvane.ini"

# "X Y W H" of the outer frame: the client's place and size from xwininfo, and the frame's
# widths from _NET_FRAME_EXTENTS (left, right, top, bottom).
outer() {
  local info extents l r t b x y w h
  info=$(xwininfo -id "$1") || return 1
  extents=$(xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/.*= //p' | tr -d ,)
  [ -n "$extents" ] || return 1
  read -r l r t b <<<"$extents"
  x=$(sed -n 's/^ *Absolute upper-left X: *//p' <<<"$info")
  y=$(sed -n 's/^ *Absolute upper-left Y: *//p' <<<"$info")
  w=$(sed -n 's/^ *Width: *//p' <<<"$info")
  h=$(sed -n 's/^ *Height: *//p' <<<"$info")
  echo "$((x - l)) $((y - t)) $((w + l + r)) $((h + t + b))"
}

client_size() {
  xwininfo -id "$1" | sed -n 's/^ *Width: *//p; s/^ *Height: *//p' | paste -sd x
}

# The same outer frame twice, a quarter of a second apart: the window has settled.
settled() {
  local before now
  before=$(outer "$1") || return 1
  for _ in $(seq 40); do
    sleep 0.25
    now=$(outer "$1") || return 1
    [ "$now" = "$before" ] && { echo "$now"; return 0; }
    before=$now
  done
  return 1
}

stored() {
  local key
  for key in Left Top Width Height; do
    sed -n "s/^$key=\\([-0-9]*\\)\\r\\{0,1\\}\$/\\1/p" "$ini"
  done | paste -sd ' '
}

start() {
  (cd "$work/bin" && exec ./quorvane) >"$work/app.log" 2>&1 &
  app_pid=$!
  window=
  for _ in $(seq 100); do
    window=$(xdotool search --onlyvisible --name '^Quorvane$' 2>/dev/null | head -n1)
    [ -n "$window" ] && break
    sleep 0.1
  done
  [ -n "$window" ] || fail "no window named Quorvane appeared"
  now=$(settled "$window") || fail "the window did not settle"
}

stop() {
  close_and_wait Quorvane || fail "the window did not close cleanly"
  [ -f "$ini" ] || fail "no settings file was written"
}

# A fresh start: the designed client area, its frame centred on the whole screen.
start
read -r x y w h <<<"$now"
size=$(client_size "$window")
echo "fresh start: outer $now, client $size"
[ "$size" = 729x516 ] || fail "fresh start: client area $size, not 729x516"
[ "$x $y" = "$(((1024 - w) / 2)) $(((768 - h) / 2))" ] || fail "fresh start: not centred"
stop
[ "$(stored)" = "$now" ] || fail "after the fresh start the file holds $(stored), the frame was $now"

# Moved and resized by the user; closed; started again: the same outer frame each time.
for place in "60 40 800 600" "5 30 760 540" "200 120 731 560"; do
  start
  [ "$now" = "$(stored)" ] || fail "reopened at $now, the file holds $(stored)"
  read -r x y w h <<<"$place"
  xdotool windowmove "$window" "$x" "$y"
  # xdotool sizes the client; the frame adds its widths.
  read -r fx fy fw fh <<<"$now"
  size=$(client_size "$window")
  xdotool windowsize "$window" $((w - fw + ${size%x*})) $((h - fh + ${size#*x}))
  left=$(settled "$window") || fail "the moved window did not settle"
  echo "left at: outer $left (asked for $place)"
  stop
  [ "$(stored)" = "$left" ] || fail "the file holds $(stored), the window was left at $left"
done
start
[ "$now" = "$(stored)" ] || fail "reopened at $now, the file holds $(stored)"
stop
[ "$now" = "$(stored)" ] || fail "an untouched run changed the file to $(stored) from $now"
echo "ok: the outer frame came back unchanged run after run"
