#!/usr/bin/env bash
# SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
# SPDX-FileCopyrightText: Morvane developers
# The resident memory of a memory map (a copy of /proc/<pid>/smaps) by mapping, largest first, in
# KiB: each file mapped (a library, a font, a catalogue) summed over its pieces, anonymous memory
# and the heap apart. The private part (dirty pages, what the process alone holds) follows.
#     bench/startup/smaps_summary.sh <smaps file> [lines, 25]
set -euo pipefail
awk '
  /^[0-9a-f]+-[0-9a-f]+ / { name = (NF >= 6) ? $6 : "[anonymous]"; sub(/.*\//, "", name); next }
  /^Rss:/ { rss[name] += $2; total += $2 }
  /^Private_Dirty:/ { dirty[name] += $2; totalDirty += $2 }
  END {
    printf "%-48s %9s %9s\n", "total", total, totalDirty
    for (n in rss) printf "%-48s %9d %9d\n", n, rss[n], dirty[n]
  }' "$1" | { read -r header; echo "$header"; sort -k2 -n -r | head -"${2:-25}"; }
