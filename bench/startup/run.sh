#!/usr/bin/env bash
# Start-up benchmark: time from launch to the first frame of the app's window,
# against a bare Qt window of the same size, in one run under one virtual
# display and one session bus, the two programs taking turns so that both
# see the same machine state. Prints the medians and their ratio.
# Usage: bench/startup/run.sh <build dir> [runs]
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
runs=${2:-21}
. "$(dirname "$0")/../virtual_display.sh"
in_virtual_display '
  build=$1; runs=$2
  data=$(mktemp -d); trap "rm -rf $data" EXIT
  once() {
    VELMO_BENCH_FIRST_FRAME=1 XDG_DATA_HOME=$data VELMO_BENCH_T0=$(date +%s%N) "$1" 2>/dev/null |
      sed -n "s/first frame \([0-9.]*\) ms/\1/p"
  }
  : >"$data/bare"; : >"$data/app"
  for _ in $(seq "$runs"); do
    once "$build/bench/bench_startup_bare_window" >>"$data/bare"
    once "$build/bin/velmokarvo" >>"$data/app"
  done
  bare=$(median <"$data/bare"); app=$(median <"$data/app")
  echo "bare Qt window: ${bare} ms (median of $runs)"
  echo "velmokarvo:     ${app} ms (median of $runs)"
  awk -v a="$app" -v b="$bare" "BEGIN { printf \"ratio: %.2f\n\", a / b }"
' "$build" "$runs"
