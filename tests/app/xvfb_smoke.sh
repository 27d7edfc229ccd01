#!/usr/bin/env bash
# Starts quorvane in a private Xvfb server, checks that its window appears with the caption
# "Quorvane" at the designed client size 729 x 516, closes it as a window manager would, and
# expects the program to end with exit code 0.
# Usage: xvfb_smoke.sh QUORVANE X_CLOSE_WINDOW QUORVANE_WINDOW. Exit 77 (skipped) without Xvfb
# or xwininfo.
set -u
program=$1
closer=$2
window_program=$3
. "$(dirname "$0")/xvfb_start.sh"
begin_x_test Xvfb xwininfo
start_private_xvfb || { echo "FAIL: Xvfb did not start"; exit 1; }
# The settings file lives beside the program; a copy keeps the build folder's one untouched.
copy_programs || { echo "FAIL: the programs could not be copied"; exit 1; }

(cd "$work" && exec ./bin/quorvane) >"$work/app.log" 2>&1 &
app_pid=$!

# The window may exist a moment before it is mapped; wait until it is viewable.
info=
for _ in $(seq 150); do
  info=$(xwininfo -name Quorvane 2>/dev/null) && grep -q 'Map State: IsViewable' <<<"$info" && break
  sleep 0.1
done
if [ -z "$info" ]; then
  echo "FAIL: no window named Quorvane appeared"; cat "$work/app.log"; exit 1
fi
width=$(sed -n 's/^ *Width: //p' <<<"$info")
height=$(sed -n 's/^ *Height: //p' <<<"$info")
state=$(sed -n 's/^ *Map State: //p' <<<"$info")
echo "window: ${width}x${height}, $state"
if [ "$width" != 729 ] || [ "$height" != 516 ] || [ "$state" != IsViewable ]; then
  echo "FAIL: expected a viewable 729x516 window"; exit 1
fi

close_and_wait Quorvane || { cat "$work/app.log"; exit 1; }
echo "ok: started, showed its window, ended cleanly when closed"
