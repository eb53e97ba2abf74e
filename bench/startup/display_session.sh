# SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
# SPDX-FileCopyrightText: Morvane developers
# What the start-up benchmarks share, sourced by them with `display` set (":<n>"): a work folder
# (`work`, removed at the end), an Xvfb of our own on that display, every service host on loopback,
# and data and configuration folders of our own (the box key's keyring, the noted start frames).
# The caller then runs its part inside `dbus-run-session`, with a session bus of its own.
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
export XDG_DATA_HOME="$work/data" XDG_CONFIG_HOME="$work/config" WORK="$work"
mkdir -p "$XDG_DATA_HOME" "$XDG_CONFIG_HOME"
