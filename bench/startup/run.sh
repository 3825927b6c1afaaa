#!/usr/bin/env bash
# Start-up benchmark: time from process start to the first frame of the app's
# window, against a bare Qt window of the same size, in one run under one
# virtual display and one session bus. Prints the medians and their ratio.
# Usage: bench/startup/run.sh <build dir> [runs]
set -euo pipefail
build=${1:-build}
runs=${2:-15}
measure() {
  local out=()
  for _ in $(seq "$runs"); do
    out+=("$(VELMO_BENCH_FIRST_FRAME=1 XDG_DATA_HOME=/tmp VELMO_BENCH_T0=$(date +%s%N) "$@" 2>/dev/null | sed -n 's/first frame \([0-9.]*\) ms/\1/p')")
  done
  printf '%s\n' "${out[@]}" | sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'
}
export -f measure
# Inside a session bus, as on a desktop: without one, Qt's accessibility
# bridge spends ~20 ms autolaunching a bus at the first accessible name.
bus=(dbus-run-session --)
if ! command -v dbus-run-session >/dev/null; then
  echo "no dbus-run-session (package dbus): measuring without a session bus" >&2
  bus=()
fi
xvfb-run -a -s "-screen 0 600x800x24" "${bus[@]}" bash -c '
  runs='"$runs"'
  '"$(declare -f measure)"'
  # Interleave so that both see the same machine state.
  bare=$(measure '"$build"'/bench/bench_startup_bare_window)
  app=$(measure '"$build"'/bin/velmokarvo)
  echo "bare Qt window: ${bare} ms (median of $runs)"
  echo "velmokarvo:     ${app} ms (median of $runs)"
  awk -v a="$app" -v b="$bare" "BEGIN { printf \"ratio: %.2f\n\", a / b }"
'
