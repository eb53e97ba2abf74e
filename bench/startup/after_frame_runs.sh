#!/usr/bin/env bash
# SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
# SPDX-FileCopyrightText: Morvane developers
# The runs of after_frame.sh, inside its session bus: MV_BUILD, WORK, RUNS and MV_WATCH_SETTLE_MS
# come from it.
set -euo pipefail
source bench/startup/prepare_stores.sh

# Each run keeps the processor time and the resident memory at the painted frame and after it.
for _ in $(seq "$RUNS"); do
  for f in empty full hall hallfull; do
    MV_DOCUMENTS_DIR="$WORK/$f" "$MV_BUILD/bin/first_frame_watch" --painted "$MV_BUILD/bin/morvane" 2>/dev/null \
      | awk '{print $3, $4, $7, $8}' >>"$WORK/$f.after"
  done
done

median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
# <folder> <field>: the median of a figure (1, 2 at the frame; 3, 4 after it).
col() { cut -d' ' -f"$2" "$WORK/$1.after" | grep -v -- - | median; }
printf "load average: %s\n" "$(cut -d' ' -f1-3 /proc/loadavg)"
printf "%-44s %10s %10s   %10s %10s\n" "medians" "cpu ms" "RSS KiB" "cpu ms" "RSS KiB"
printf "%-44s %21s   %21s\n" "" "at the painted frame" "${MV_WATCH_SETTLE_MS} ms after it"
while IFS=: read -r f label; do
  printf "%-44s %10s %10s   %10s %10s\n" "$label" "$(col "$f" 1)" "$(col "$f" 2)" "$(col "$f" 3)" "$(col "$f" 4)"
done <<'ROWS'
empty:signed out, empty store
full:signed out, a long-used store
hall:signed in, empty store
hallfull:signed in, a long-used store
ROWS
while IFS=: read -r base full label; do
  printf "%-44s %10.1f %10d   %10.1f %10d\n" "the long-used store adds, $label" \
    "$(echo "$(col "$full" 1) - $(col "$base" 1)" | bc -l)" "$(($(col "$full" 2) - $(col "$base" 2)))" \
    "$(echo "$(col "$full" 3) - $(col "$base" 3)" | bc -l)" "$(($(col "$full" 4) - $(col "$base" 4)))"
done <<'ROWS'
empty:full:signed out
hall:hallfull:signed in
ROWS
