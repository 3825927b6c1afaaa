#!/usr/bin/env bash
# First-web-page benchmark: the time from opening the notice page until it is
# drawn, in the app (which loads the web engine at that moment) against a bare
# Qt program showing the same page in a Qt WebEngine view (engine linked),
# both against one stand-in, under one virtual display and one session bus,
# taking turns. The app is measured twice: with animations off, which leaves
# the web page's own cost, and as a user sees it, with the push sliding in.
# Prints the medians and their ratios.
# Usage: bench/first_web_page/run.sh <build dir> [runs]
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
runs=${2:-11}
. "$(dirname "$0")/../virtual_display.sh"
# As root the engine runs only without its sandbox; both sides alike.
if [ "$(id -u)" -eq 0 ]; then export QTWEBENGINE_DISABLE_SANDBOX=1; fi
in_virtual_display '
  build=$1; runs=$2
  data=$(mktemp -d)
  "$build/bin/standin" --json-port 0 --page-port 0 --portal-port 0 --price-port 0 >"$data/standin.log" 2>&1 &
  standin=$!
  trap "kill $standin 2>/dev/null; wait $standin 2>/dev/null; rm -rf $data" EXIT
  for _ in $(seq 50); do
    port=$(sed -n "s/^freight service (pages) .*:\([0-9][0-9]*\)$/\1/p" "$data/standin.log")
    [ -n "$port" ] && break
    sleep 0.1
  done
  [ -n "$port" ] || { echo "the stand-in did not start" >&2; cat "$data/standin.log" >&2; exit 1; }
  url="http://127.0.0.1:$port/HYFH/notice.html"
  once() {
    XDG_DATA_HOME=$data/xdg XDG_CONFIG_HOME=$data/xdg "$@" 2>/dev/null | sed -n "s/first page \([0-9.]*\) ms/\1/p"
  }
  : >"$data/bare"; : >"$data/still"; : >"$data/sliding"
  for _ in $(seq "$runs"); do
    once "$build/bench/bench_first_web_page_bare" "$url" >>"$data/bare"
    once "$build/bench/bench_first_web_page_app" --FreightServicePagePort="$port" --Animations=off >>"$data/still"
    once "$build/bench/bench_first_web_page_app" --FreightServicePagePort="$port" >>"$data/sliding"
  done
  bare=$(median <"$data/bare"); still=$(median <"$data/still"); sliding=$(median <"$data/sliding")
  echo "bare Qt WebEngine view:          ${bare} ms (median of $(wc -l <"$data/bare") runs)"
  echo "velmokarvo, animations off:      ${still} ms (median of $(wc -l <"$data/still") runs)"
  echo "velmokarvo, the push sliding in: ${sliding} ms (median of $(wc -l <"$data/sliding") runs)"
  awk -v a="$still" -v s="$sliding" -v b="$bare" "BEGIN {
    printf \"ratio, animations off: %.2f (goal: at most 1.2)\n\", a / b
    printf \"ratio, sliding in:     %.2f\n\", s / b }"
' "$build" "$runs"
