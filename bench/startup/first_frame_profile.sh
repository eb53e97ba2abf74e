#!/usr/bin/env bash
# SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
# SPDX-FileCopyrightText: Morvane developers
# Where the start-up's time and memory go, signed out with an empty store (the sign-in window; with
# SIGNED_IN=1 the hall, signed in), beside the bare frameless window, in the environment of
# first_frame.sh. Leaves in the output folder, for each program and run:
#   <name>.<n>.smaps    the memory map when the first screen is painted (bare: when it is shown)
#   <name>.<n>.perf     a perf profile (processor clock, call chains read from the stack copies:
#                       CALL_GRAPH=dwarf,32768, or fp) up to that moment
#   <name>.strace       one run's files opened and processes started, with times (strace -ttt)
#   <name>.ld           one run's dynamic-linker statistics (LD_DEBUG=statistics)
#   times               the first_frame_watch figures of every run (shown, painted, processor ms)
# and prints the times. Read the profiles with `perf report -i <file> --stdio --sort dso` and
# bench/startup/smaps_summary.sh.
#     bench/startup/first_frame_profile.sh [build folder] [output folder]   (RUNS=3)
set -euo pipefail
cd "$(dirname "$0")/../.."
if [ "${1:-}" = --inside ]; then
  printf "%s" bench | sh scripts/keyring-up
  export MV_DOCUMENTS_DIR="$WORK/empty"
  mkdir -p "$MV_DOCUMENTS_DIR"
  # The first start creates the key and the boxes; the next notes the frame the later starts show.
  timeout 5 "$MV_BUILD/bin/morvane" >/dev/null 2>&1 || true
  "$MV_BUILD/bin/fill_store" 0 ${SIGNED_IN:+--signed-in}
  "$MV_BUILD/bin/first_frame_watch" --painted "$MV_BUILD/bin/morvane" >/dev/null 2>&1
  watch="$MV_BUILD/bin/first_frame_watch"
  : >"$OUT/times"
  for n in $(seq "$RUNS"); do
    echo "bare $(MV_WATCH_SMAPS="$OUT/bare.$n.smaps" "$watch" "$MV_BUILD/bin/bare_window")" >>"$OUT/times"
    echo "morvane $(MV_WATCH_SMAPS="$OUT/morvane.$n.smaps" "$watch" --painted "$MV_BUILD/bin/morvane" 2>/dev/null)" >>"$OUT/times"
    perf record -q -F 4000 --call-graph "${CALL_GRAPH:-dwarf,32768}" -o "$OUT/bare.$n.perf" -- "$watch" "$MV_BUILD/bin/bare_window" >/dev/null 2>&1
    perf record -q -F 4000 --call-graph "${CALL_GRAPH:-dwarf,32768}" -o "$OUT/morvane.$n.perf" -- "$watch" --painted "$MV_BUILD/bin/morvane" \
      >>"$OUT/times.perf" 2>/dev/null
  done
  strace -f -ttt -e trace=openat,execve,clone,clone3 -o "$OUT/bare.strace" "$watch" "$MV_BUILD/bin/bare_window" >/dev/null
  strace -f -ttt -e trace=openat,execve,clone,clone3 -o "$OUT/morvane.strace" \
    "$watch" --painted "$MV_BUILD/bin/morvane" >/dev/null 2>&1
  LD_DEBUG=statistics LD_DEBUG_OUTPUT="$OUT/bare.ld" "$watch" "$MV_BUILD/bin/bare_window" >/dev/null
  LD_DEBUG=statistics LD_DEBUG_OUTPUT="$OUT/morvane.ld" "$watch" --painted "$MV_BUILD/bin/morvane" >/dev/null 2>&1
  printf "load average: %s\n" "$(cut -d' ' -f1-3 /proc/loadavg)"
  cat "$OUT/times"
  exit 0
fi
build=$(cd "${1:-build}" && pwd)
out=${2:-/tmp/first-frame-profile}
mkdir -p "$out"
display=":${MV_XVFB_DISPLAY:-46}"
source bench/startup/display_session.sh
export MV_BUILD="$build" RUNS="${RUNS:-3}" OUT=$(cd "$out" && pwd) SIGNED_IN="${SIGNED_IN:-}"
dbus-run-session -- bash bench/startup/first_frame_profile.sh --inside
