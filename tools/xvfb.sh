# Sourced by the scripts that need a virtual X server.
#   start_xvfb WORK_DIR [SECONDS]
# Starts Xvfb on a display it picks itself (it reports the number once it is
# ready) and waits for it, 30 s at most. Sets xvfb_pid and display (":N");
# the caller stops xvfb_pid. Fails with Xvfb's own log on stderr.
start_xvfb() {
  local work=$1 seconds=${2:-30} i
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
  xvfb_pid=$!
  for ((i = 0; i < seconds * 10; i++)); do
    [[ -s $work/display ]] && break
    kill -0 "$xvfb_pid" 2>/dev/null || break
    sleep 0.1
  done
  if [[ ! -s $work/display ]]; then
    cat "$work/xvfb.log" >&2
    echo "Xvfb did not start" >&2
    return 1
  fi
  display=:$(tr -d '[:space:]' <"$work/display")
}
