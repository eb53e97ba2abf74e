#!/usr/bin/env bash
# SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
# SPDX-FileCopyrightText: Morvane developers
# The runs of first_frame.sh, inside its session bus: MV_BUILD, WORK and RUNS come from it.
set -euo pipefail
printf "%s" bench | gnome-keyring-daemon --unlock --components=secrets >/dev/null

# <folder> <messages> [--signed-in]: a first start creates the key and the boxes (given the time
# to finish), then the store is filled.
prepare() {
  export MV_DOCUMENTS_DIR="$WORK/$1"
  mkdir -p "$MV_DOCUMENTS_DIR"
  timeout 5 "$MV_BUILD/bin/morvane" >/dev/null 2>&1 || true
  "$MV_BUILD/bin/fill_store" "$2" ${3:-}
}
prepare empty 0
prepare full 100000
prepare hall 0 --signed-in
prepare hallfull 100000 --signed-in

# The programs alternate run by run, so that a change of load meets them alike. Interference only
# ever adds time: the minimum is the figure to read on a loaded machine.
for _ in $(seq "$RUNS"); do
  "$MV_BUILD/bin/first_frame_watch" "$MV_BUILD/bin/bare_window" >>"$WORK/bare.ms"
  for f in empty full hall hallfull; do
    MV_DOCUMENTS_DIR="$WORK/$f" "$MV_BUILD/bin/first_frame_watch" "$MV_BUILD/bin/morvane" >>"$WORK/$f.ms" 2>/dev/null
  done
done

minimum() { sort -n "$WORK/$1.ms" | head -1; }
median() { sort -n "$WORK/$1.ms" | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
bare=$(minimum bare)
printf "%-46s %8s %8s %7s\n" "process start to first frame" "min ms" "median" "ratio"
printf "%-46s %8.1f %8.1f %7s\n" "bare frameless Qt window" "$bare" "$(median bare)" "1.00"
while IFS=: read -r f label; do
  printf "%-46s %8.1f %8.1f %7.2f\n" "$label" "$(minimum "$f")" "$(median "$f")" "$(echo "$(minimum "$f") / $bare" | bc -l)"
done <<'ROWS'
empty:Morvane, empty store (sign-in window)
full:Morvane, 100,000 stored messages
hall:Morvane, signed in, empty store
hallfull:Morvane, signed in, 100,000 messages
ROWS
