# Sourced by the outside benchmarks (start_damage.sh, responses.sh): a private
# Xvfb of "$screen" pixels (800x600 unless set) with openbox and a null sound sink, all pinned to "$cpus",
# their process ids added to "pids" for the caller to stop, their files in
# "$work". Sets DISPLAY, XDG_RUNTIME_DIR, PULSE_SERVER and the Qt platform.
# $1 names the caller in a failure.
start_private_display() {
  # The server tells its display number on the descriptor given.
  exec 3>"$work/display"
  taskset -c "$cpus" Xvfb -displayfd 3 -screen 0 "${screen:-800x600}x24" -nolisten tcp >/dev/null 2>&1 &
  pids+=($!)
  exec 3>&-
  for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.1
  done
  [ -s "$work/display" ] || { echo "$1: Xvfb did not start" >&2; exit 1; }
  export DISPLAY=":$(head -n1 "$work/display")"
  taskset -c "$cpus" openbox --sm-disable >/dev/null 2>&1 &
  pids+=($!)
  for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q '#' && break
    sleep 0.1
  done

  # The program's single-instance lock and the sound server's socket live here.
  export XDG_RUNTIME_DIR="$work/run"
  mkdir -m 700 "$XDG_RUNTIME_DIR"
  if command -v pulseaudio >/dev/null; then
    taskset -c "$cpus" pulseaudio --exit-idle-time=-1 -n --load="module-null-sink sink_name=nullsink" \
      --load=module-native-protocol-unix >/dev/null 2>&1 &
    pids+=($!)
    export PULSE_SERVER="unix:$XDG_RUNTIME_DIR/pulse/native"
    for _ in $(seq 100); do
      [ -S "$XDG_RUNTIME_DIR/pulse/native" ] && break
      sleep 0.1
    done
  fi
  export QT_QPA_PLATFORM=xcb LC_ALL=C.UTF-8
}
