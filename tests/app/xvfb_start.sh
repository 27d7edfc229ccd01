# Sourced by the X tests: their scratch folder and clean-up, the programs copied into it, a
# private Xvfb server that Qt is pointed at, and closing the program's window as a user would.

# Exits 77 (skipped) unless every tool named is installed; then makes the scratch folder $work
# and ends, when the script ends, whatever of app_pid, clip_pid, wm_pid and xvfb_pid runs.
begin_x_test() {
  local tool
  for tool in "$@"; do
    command -v "$tool" >/dev/null 2>&1 || { echo "skipped: $tool is not installed"; exit 77; }
  done
  work=$(mktemp -d)
  xvfb_pid=
  wm_pid=
  app_pid=
  clip_pid=
  trap end_x_test EXIT
}

end_x_test() {
  local pid
  for pid in "$clip_pid" "$app_pid" "$wm_pid" "$xvfb_pid"; do
    [ -n "$pid" ] && kill "$pid" 2>/dev/null
  done
  rm -rf "$work"
}

# Needs $work (a scratch folder); sets xvfb_pid and DISPLAY. Returns 1 when Xvfb did not start.
start_private_xvfb() {
  # A display number that no other server holds; Xvfb reports the one it took.
  exec 3>"$work/displayfd"
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
  xvfb_pid=$!
  exec 3>&-
  for _ in $(seq 100); do
    [ -s "$work/displayfd" ] && break
    sleep 0.1
  done
  local display
  display=$(head -n1 "$work/displayfd" 2>/dev/null)
  if [ -z "$display" ]; then
    cat "$work/xvfb.log"
    return 1
  fi
  export DISPLAY=":$display"
  unset WAYLAND_DISPLAY
  export QT_QPA_PLATFORM=xcb
  # Under AddressSanitizer: libxkbcommon-x11 copies X atom names, which are not terminated,
  # with a bounded strndup, which strict string checks report.
  if [ -n "${ASAN_OPTIONS:-}" ]; then
    export ASAN_OPTIONS="$ASAN_OPTIONS:strict_string_checks=0"
  fi
  export XDG_RUNTIME_DIR="$work/runtime"
  mkdir -m 700 "$XDG_RUNTIME_DIR"
}

# Asks the window titled $1 to close (with $closer), waits up to ten seconds for $app_pid to end
# and clears app_pid. Returns 1, having said why, unless it ended with exit code 0. $2, when
# given, is a likely cause, said when the program still runs.
close_and_wait() {
  "$closer" "$1" || { echo "FAIL: could not ask the window to close"; return 1; }
  for _ in $(seq 100); do
    kill -0 "$app_pid" 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 "$app_pid" 2>/dev/null; then
    echo "FAIL: quorvane still runs after its window was closed${2:+ ($2)}"; return 1
  fi
  wait "$app_pid"
  local status=$?
  app_pid=
  [ "$status" = 0 ] || { echo "FAIL: quorvane ended with exit code $status"; return 1; }
}

# Copies `quorvane` to $work/bin/quorvane and the window program to its place beside it, as in
# the build folder, so that the settings file beside the program is the copy's.
# Needs $program and $window_program.
copy_programs() {
  local relative
  relative=$(realpath --relative-to="$(dirname "$program")" "$window_program") || return 1
  mkdir -p "$work/bin" "$(dirname "$work/bin/$relative")"
  cp "$program" "$work/bin/quorvane" && cp "$window_program" "$work/bin/$relative"
}
