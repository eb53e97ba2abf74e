#!/usr/bin/env bash
# SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
# SPDX-FileCopyrightText: Morvane developers
# Process start to first frame, the way a user meets it: under Xvfb, the bare frameless Qt window
# beside Morvane with an empty store and with 100,000 stored messages, signed out (the sign-in
# window) and signed in (the hall; no back-end is reached). For Morvane two times: the window
# shown (from the frame noted at the last start, before the application library is loaded) and
# the first screen's controls painted. Prints the minimum and the median of a few runs of each in
# milliseconds, and the ratios of the minima to the bare window; then the processor time used up
# to the painted controls, with 100,000 messages against the empty store of the same window.
#     bench/startup/first_frame.sh [build folder]    (display :${MV_XVFB_DISPLAY:-45}, RUNS=5)
set -euo pipefail
cd "$(dirname "$0")/../.."
build=$(cd "${1:-build}" && pwd)
runs=${RUNS:-5}
display=":${MV_XVFB_DISPLAY:-45}"
work=$(mktemp -d)
pids=()
# The display server is waited for: a run started right after this one would otherwise find the
# display still taken, and its programs would meet a server going away.
trap 'for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; wait "$p" 2>/dev/null || true; done; rm -rf "$work"' EXIT

Xvfb "$display" -screen 0 1600x1000x24 -nolisten tcp >/dev/null 2>&1 &
pids+=($!)
export DISPLAY="$display"
for _ in $(seq 150); do xwininfo -root >/dev/null 2>&1 && break; sleep 0.1; done

# Every service host on loopback, where nothing answers: no request leaves the machine.
for host in DIRECT API WEB GEO GRAPH STORE; do export "MV_${host}_HOST=http://127.0.0.1:9"; done
export MV_DOWNLOAD_HOST=http://127.0.0.1:9 MV_DOWNLOAD_HOST_PROXY=http://127.0.0.1:9

# The box key lives in the credential store: a session bus and an unlocked keyring of our own.
# The noted start frames go to a configuration folder of our own.
export XDG_DATA_HOME="$work/data" XDG_CONFIG_HOME="$work/config" MV_BUILD="$build" RUNS="$runs" WORK="$work"
mkdir -p "$XDG_DATA_HOME" "$XDG_CONFIG_HOME"
dbus-run-session -- bash bench/startup/first_frame_runs.sh
