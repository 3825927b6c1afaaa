# Sourced by the benchmark scripts. in_virtual_display SCRIPT ARGS... runs
# `bash -c SCRIPT bench ARGS...` under one virtual display and one session
# bus, so that the programs a benchmark compares see the same machine state.
# Inside a session bus, as on a desktop: without one, Qt's accessibility
# bridge spends ~20 ms autolaunching a bus at the first accessible name.
# The script gets `median`, which prints the median of the numbers on its
# standard input, one a line.
in_virtual_display() {
  local script=$1
  shift
  local bus=(dbus-run-session --)
  if ! command -v dbus-run-session >/dev/null; then
    echo "no dbus-run-session (package dbus): measuring without a session bus" >&2
    bus=()
  fi
  local helpers='median() { sort -n | awk "{a[NR]=\$1} END {print a[int((NR+1)/2)]}"; }'
  xvfb-run -a -s "-screen 0 600x800x24" "${bus[@]}" bash -c "$helpers
$script" bench "$@" 2>&1 | grep -v '^dbus-daemon'
}
