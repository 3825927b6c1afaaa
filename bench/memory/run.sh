#!/usr/bin/env bash
# Memory benchmark: the resident size of the app showing its home screen,
# before any web page has opened, against a bare Qt window of the same size,
# in one run under one virtual display and one session bus, the two programs
# taking turns. Each program is measured once its window is on screen and
# has settled. Prints the medians and the difference.
# Usage: bench/memory/run.sh <build dir> [runs]
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
runs=${2:-9}
. "$(dirname "$0")/../virtual_display.sh"
in_virtual_display '
  build=$1; runs=$2
  data=$(mktemp -d); trap "rm -rf $data" EXIT
  # Resident kilobytes of the program once its window shows and it has
  # had a second and a half to settle (the banner has loaded and turned).
  once() {
    XDG_DATA_HOME=$data/xdg "$1" >/dev/null 2>&1 &
    local pid=$!
    if timeout 20 xdotool search --sync --onlyvisible --pid "$pid" >/dev/null 2>&1; then
      sleep 1.5
      awk "/^VmRSS:/ {print \$2}" "/proc/$pid/status"
    fi
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  }
  : >"$data/bare"; : >"$data/app"
  for _ in $(seq "$runs"); do
    once "$build/bench/bench_startup_bare_window" >>"$data/bare"
    once "$build/bin/velmokarvo" >>"$data/app"
  done
  bare=$(median <"$data/bare"); app=$(median <"$data/app")
  awk -v a="$app" -v b="$bare" -v n="$runs" "BEGIN {
    printf \"bare Qt window:               %.1f MB resident (median of %d)\n\", b / 1024, n
    printf \"velmokarvo on its home screen: %.1f MB resident (median of %d)\n\", a / 1024, n
    printf \"difference: %+.1f MB (goal: at most +12 MB)\n\", (a - b) / 1024 }"
' "$build" "$runs"
