#!/usr/bin/env bash
# SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
# SPDX-FileCopyrightText: Morvane developers
# What the start goes on doing once its first screen is painted: Morvane's processor time and
# resident memory at the painted frame and SETTLE_MS (2,000) after it, with an empty store and with
# a long-used one (100,000 stored messages, 50,000 WhatsApp and 50,000 Business API contacts),
# signed out and signed in, and what the long-used store adds at each moment. Nothing on the first
# screen shows the chats, so a start that reads them only when asked adds nothing after the frame
# either. Medians of RUNS (7) runs each, alternating.
#     bench/startup/after_frame.sh [build folder]    (display :${MV_XVFB_DISPLAY:-46})
set -euo pipefail
cd "$(dirname "$0")/../.."
build=$(cd "${1:-build}" && pwd)
display=":${MV_XVFB_DISPLAY:-46}"
source bench/startup/display_session.sh
export MV_BUILD="$build" RUNS="${RUNS:-7}" MV_WATCH_SETTLE_MS="${SETTLE_MS:-2000}"
dbus-run-session -- bash bench/startup/after_frame_runs.sh
