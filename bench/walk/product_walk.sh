#!/usr/bin/env bash
# SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
# SPDX-FileCopyrightText: Morvane developers
# The product's own memory on a real display: starts `scripts/run` on its Xvfb screen (1600x1000),
# signs the demo account in by clicks, opens every branch of the hall's menu in turn (twice) and
# returns to the first, printing the resident memory of `morvane` (and whether Mesa's software
# OpenGL is mapped) at each step, then once more a minute later. The web engine's helper processes
# are listed at the end. The clicks are at the places the demo's window takes on that screen.
#
#   bench/walk/product_walk.sh          (MV_XVFB_DISPLAY, MV_STANDIN_PORT, … as for scripts/run)
set -euo pipefail
cd "$(dirname "$0")/../.."
root=$(pwd)
display="${MV_XVFB_DISPLAY:-99}"
display="${display#:}"
export MV_XVFB_DISPLAY="$display"
log=$(mktemp)
bash scripts/run >"$log" 2>&1 &
run=$!
trap 'kill "$run" 2>/dev/null || true; wait "$run" 2>/dev/null || true; rm -f "$log"' EXIT
pid=""
for _ in $(seq 600); do
  for p in $(pgrep -f "$root/build/bin/morvane\$" || true); do
    [ "$(ps -o comm= -p "$p")" = morvane ] && pid=$p
  done
  [ -n "$pid" ] && break
  sleep 1
done
[ -n "$pid" ] || { echo "morvane did not start; scripts/run said:" >&2; cat "$log" >&2; exit 1; }
export DISPLAY=":$display"
step() {
  sleep "$2"
  printf '%-28s %9s KiB   software OpenGL mapped: %s\n' "$1" "$(awk '/VmRSS/ {print $2}' "/proc/$pid/status")" \
    "$(grep -q 'libLLVM\|swrast_dri' "/proc/$pid/maps" && echo yes || echo no)"
}
step "first frame (signed out)" 12
xdotool mousemove 1060 514 click 1 key ctrl+a type 13912345678
xdotool mousemove 1037 561 click 1 key ctrl+a type morvane2026
xdotool mousemove 1029 612 click 1
step "signed in, first branch" 15
# The hall's menu, top to bottom (the live room is the fifth).
for round in 1 2; do
  for y in 264 304 344 385 426 467 628 668 223; do
    xdotool mousemove 127 "$y" click 1
    step "round $round, menu at y=$y" 8
  done
done
step "a minute later" 60
for p in $(pgrep -f QtWebEngineProcess || true); do
  printf '  web engine helper %s: %s KiB\n' "$p" "$(awk '/VmRSS/ {print $2}' "/proc/$p/status" 2>/dev/null)"
done
