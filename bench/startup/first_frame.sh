#!/usr/bin/env bash
# SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
# SPDX-FileCopyrightText: Morvane developers
# Process start to first frame, the way a user meets it: under Xvfb, the bare frameless Qt window
# beside Morvane with an empty store and with a long-used one (100,000 stored messages, 50,000
# WhatsApp and 50,000 Business API contacts), signed out (the sign-in
# window) and signed in (the hall; no back-end is reached). For Morvane two times: the window
# shown (from the frame noted at the last start, before the application library is loaded) and
# the first screen's controls painted. Prints the minimum and the median of a few runs of each in
# milliseconds, and the ratios of the minima to the bare window; then the figures against the bare
# window with controls (bare_controls, the sign-in window's size) and, for the signed-in screen,
# against the bare window of the hall's size with the hall's kinds of controls (bare_hall); then
# the processor time used up to the painted controls, with the long-used store against the empty one
# of the same window.
#     bench/startup/first_frame.sh [build folder]    (display :${MV_XVFB_DISPLAY:-45}, RUNS=5)
set -euo pipefail
cd "$(dirname "$0")/../.."
build=$(cd "${1:-build}" && pwd)
runs=${RUNS:-5}
display=":${MV_XVFB_DISPLAY:-45}"
source bench/startup/display_session.sh

# The box key lives in the credential store: a session bus and an unlocked keyring of our own.
export MV_BUILD="$build" RUNS="$runs"
dbus-run-session -- bash bench/startup/first_frame_runs.sh
