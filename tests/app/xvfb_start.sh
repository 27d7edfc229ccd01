# Sourced by the X tests: starts a private Xvfb server and points Qt at it.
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
