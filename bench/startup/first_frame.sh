#!/usr/bin/env bash
# SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
# SPDX-FileCopyrightText: Morvane developers
# Process start to first frame, the way a user meets it: under Xvfb, the bare frameless Qt window
# beside Morvane with an empty store and with 100,000 stored messages. Prints the median of a few
# runs of each in milliseconds and the ratios to the bare window.
#     bench/startup/first_frame.sh [build folder]    (display :${MV_XVFB_DISPLAY:-45}, RUNS=5)
set -euo pipefail
cd "$(dirname "$0")/../.."
build=$(cd "${1:-build}" && pwd)
runs=${RUNS:-5}
display=":${MV_XVFB_DISPLAY:-45}"
work=$(mktemp -d)
pids=()
trap 'for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done; rm -rf "$work"' EXIT

Xvfb "$display" -screen 0 1600x1000x24 -nolisten tcp >/dev/null 2>&1 &
pids+=($!)
export DISPLAY="$display"
for _ in $(seq 50); do xwininfo -root >/dev/null 2>&1 && break; sleep 0.1; done

# The box key lives in the credential store: a session bus and an unlocked keyring of our own.
export XDG_DATA_HOME="$work/data" MV_BUILD="$build" RUNS="$runs" WORK="$work"
mkdir -p "$XDG_DATA_HOME"
dbus-run-session -- sh -c '
  printf "%s" bench | gnome-keyring-daemon --unlock --components=secrets >/dev/null
  median() { sort -n | awk "{a[NR]=\$1} END {print a[int((NR+1)/2)]}"; }
  measure() { for _ in $(seq "$RUNS"); do "$MV_BUILD/bin/first_frame_watch" "$@"; done | median; }
  bare=$(measure "$MV_BUILD/bin/bare_window")
  export MV_DOCUMENTS_DIR="$WORK/empty"; mkdir -p "$MV_DOCUMENTS_DIR"
  "$MV_BUILD/bin/first_frame_watch" "$MV_BUILD/bin/morvane" >/dev/null # creates the key and the boxes
  empty=$(measure "$MV_BUILD/bin/morvane")
  export MV_DOCUMENTS_DIR="$WORK/full"; mkdir -p "$MV_DOCUMENTS_DIR"
  "$MV_BUILD/bin/first_frame_watch" "$MV_BUILD/bin/morvane" >/dev/null
  "$MV_BUILD/bin/fill_store" 100000
  full=$(measure "$MV_BUILD/bin/morvane")
  printf "%-40s %10s %8s\n" "process start to first frame" "ms" "ratio"
  printf "%-40s %10.1f %8s\n" "bare frameless Qt window" "$bare" "1.00"
  printf "%-40s %10.1f %8.2f\n" "Morvane, empty store" "$empty" "$(echo "$empty / $bare" | bc -l)"
  printf "%-40s %10.1f %8.2f\n" "Morvane, 100,000 stored messages" "$full" "$(echo "$full / $bare" | bc -l)"
'
