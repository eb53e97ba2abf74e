#!/usr/bin/env bash
# SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
# SPDX-FileCopyrightText: Morvane developers
# What the start goes on doing once its first screen is painted: Morvane's processor time and
# resident memory at the painted frame and SETTLE_MS (2,000) after it, with an empty store and with
# 100,000 stored messages, signed out and signed in, and what the messages add at each moment.
# Nothing on the first screen shows the messages, so a start that reads them only when asked adds
# nothing after the frame either. Medians of RUNS (7) runs each, alternating.
#     bench/startup/after_frame.sh [build folder]    (display :${MV_XVFB_DISPLAY:-46})
set -euo pipefail
cd "$(dirname "$0")/../.."
build=$(cd "${1:-build}" && pwd)
display=":${MV_XVFB_DISPLAY:-46}"
source bench/startup/display_session.sh
export MV_BUILD="$build" RUNS="${RUNS:-7}" MV_WATCH_SETTLE_MS="${SETTLE_MS:-2000}"
dbus-run-session -- bash -c '
set -euo pipefail
printf "%s" bench | sh scripts/keyring-up
prepare() {
  export MV_DOCUMENTS_DIR="$WORK/$1"
  mkdir -p "$MV_DOCUMENTS_DIR"
  timeout 5 "$MV_BUILD/bin/morvane" >/dev/null 2>&1 || true
  "$MV_BUILD/bin/fill_store" "$2" ${3:-}
  MV_WATCH_SETTLE_MS=0 "$MV_BUILD/bin/first_frame_watch" --painted "$MV_BUILD/bin/morvane" >/dev/null 2>&1
}
prepare empty 0
prepare full 100000
prepare hall 0 --signed-in
prepare hallfull 100000 --signed-in
for _ in $(seq "$RUNS"); do
  for f in empty full hall hallfull; do
    MV_DOCUMENTS_DIR="$WORK/$f" "$MV_BUILD/bin/first_frame_watch" --painted "$MV_BUILD/bin/morvane" 2>/dev/null \
      | awk "{print \$3, \$4, \$7, \$8}" >>"$WORK/$f.after"
  done
done
median() { sort -n | awk "{a[NR]=\$1} END {print a[int((NR+1)/2)]}"; }
col() { cut -d" " -f"$2" "$WORK/$1.after" | grep -v -- - | median; }
printf "load average: %s\n" "$(cut -d" " -f1-3 /proc/loadavg)"
printf "%-34s %10s %10s   %10s %10s\n" "medians" "cpu ms" "RSS KiB" "cpu ms" "RSS KiB"
printf "%-34s %21s   %21s\n" "" "at the painted frame" "${MV_WATCH_SETTLE_MS} ms after it"
for f in empty full hall hallfull; do
  case $f in
    empty) label="signed out, empty store" ;; full) label="signed out, 100,000 messages" ;;
    hall) label="signed in, empty store" ;; hallfull) label="signed in, 100,000 messages" ;;
  esac
  printf "%-34s %10s %10s   %10s %10s\n" "$label" "$(col $f 1)" "$(col $f 2)" "$(col $f 3)" "$(col $f 4)"
done
for pair in "empty full signed out" "hall hallfull signed in"; do
  set -- $pair
  printf "%-34s %10.1f %10d   %10.1f %10d\n" "the messages add, $3 $4" \
    "$(echo "$(col $2 1) - $(col $1 1)" | bc -l)" "$(( $(col $2 2) - $(col $1 2) ))" \
    "$(echo "$(col $2 3) - $(col $1 3)" | bc -l)" "$(( $(col $2 4) - $(col $1 4) ))"
done
'
