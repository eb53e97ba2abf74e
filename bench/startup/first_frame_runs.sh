#!/usr/bin/env bash
# SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
# SPDX-FileCopyrightText: Morvane developers
# The runs of first_frame.sh, inside its session bus: MV_BUILD, WORK and RUNS come from it.
set -euo pipefail
source bench/startup/prepare_stores.sh

# The programs alternate run by run, so that a change of load meets them alike. Interference only
# ever adds time: the minimum is the figure to read on a loaded machine. Each Morvane run gives
# two times: the window shown, and its first screen's controls painted; and the processor time
# used up to that paint.
# <name> <program>: one painted run, its figures kept under the name.
painted() {
  "$MV_BUILD/bin/first_frame_watch" --painted "$2" 2>/dev/null >"$WORK/run"
  read -r shown painted cpu rss before beforecpu <"$WORK/run"
  echo "$shown" >>"$WORK/$1.ms"
  echo "$painted" >>"$WORK/$1.painted.ms"
  echo "${cpu:--}" >>"$WORK/$1.cpu.ms"
  echo "${rss:--}" >>"$WORK/$1.rss.ms"
  echo "${before:--}" >>"$WORK/$1.before.ms"
  echo "${beforecpu:--}" >>"$WORK/$1.beforecpu.ms"
}
# The bare window with controls is the yardstick of the painted screen: its time to controls, its
# processor time and its resident memory then. The bare window of the hall's size with the hall's
# kinds of controls is the second yardstick of the signed-in screen.
for _ in $(seq "$RUNS"); do
  "$MV_BUILD/bin/first_frame_watch" "$MV_BUILD/bin/bare_window" >>"$WORK/bare.ms"
  painted controls "$MV_BUILD/bin/bare_controls"
  painted hallcontrols "$MV_BUILD/bin/bare_hall"
  for f in empty full hall hallfull; do
    MV_DOCUMENTS_DIR="$WORK/$f" painted "$f" "$MV_BUILD/bin/morvane"
  done
done

minimum() { grep -v -- - "$WORK/$1.ms" | sort -n | head -1; }
median() { grep -v -- - "$WORK/$1.ms" | sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
ratio() { echo "$1 / $bare" | bc -l; }
bare=$(minimum bare)
printf "load average: %s\n" "$(cut -d' ' -f1-3 /proc/loadavg)"
printf "%-40s %7s %7s %6s   %7s %7s %6s\n" "process start to first frame (ms)" "shown" "median" "ratio" "painted" "median" "ratio"
printf "%-40s %7.1f %7.1f %6.2f\n" "bare frameless Qt window" "$bare" "$(median bare)" 1
while IFS=: read -r f label; do
  printf "%-40s %7.1f %7.1f %6.2f   %7.1f %7.1f %6.2f\n" "$label" \
    "$(minimum "$f")" "$(median "$f")" "$(ratio "$(minimum "$f")")" \
    "$(minimum "$f.painted")" "$(median "$f.painted")" "$(ratio "$(minimum "$f.painted")")"
done <<'ROWS'
empty:Morvane, empty store (sign-in window)
full:Morvane, long-used store
hall:Morvane, signed in, empty store
hallfull:Morvane, signed in, long-used store
ROWS

# Against the bare window with controls, run beside it: time to painted controls, processor time to
# them, and resident memory at that moment (KiB).
controls=$(minimum controls.painted)
printf "\n%-40s %7s %6s   %7s %6s   %8s %6s\n" "against the bare window with controls" "painted" "ratio" "cpu ms" "ratio" "RSS KiB" "ratio"
printf "%-40s %7.1f %6.2f   %7.1f %6.2f   %8d %6.2f\n" "bare window with controls" "$controls" 1 \
  "$(minimum controls.cpu)" 1 "$(minimum controls.rss)" 1
while IFS=: read -r f label; do
  printf "%-40s %7.1f %6.2f   %7.1f %6.2f   %8d %6.2f\n" "$label" \
    "$(minimum "$f.painted")" "$(echo "$(minimum "$f.painted") / $controls" | bc -l)" \
    "$(minimum "$f.cpu")" "$(echo "$(minimum "$f.cpu") / $(minimum controls.cpu)" | bc -l)" \
    "$(minimum "$f.rss")" "$(echo "$(minimum "$f.rss") / $(minimum controls.rss)" | bc -l)"
done <<'ROWS'
empty:Morvane, empty store (sign-in window)
full:Morvane, long-used store
hall:Morvane, signed in, empty store
hallfull:Morvane, signed in, long-used store
ROWS

# The same figures as medians, and each bounded from below: the time and processor time just
# before the picture that showed the controls was asked for (the frame was painted after that).
printf "\n%-40s %15s %6s   %15s %6s\n" "medians, each from before the picture" "painted" "ratio" "cpu ms" "ratio"
row() {
  printf "%-40s %7.1f %7.1f %6.2f   %7.1f %7.1f %6.2f\n" "$2" \
    "$(median "$1.before")" "$(median "$1.painted")" "$(echo "$(median "$1.painted") / $(median controls.painted)" | bc -l)" \
    "$(median "$1.beforecpu")" "$(median "$1.cpu")" "$(echo "$(median "$1.cpu") / $(median controls.cpu)" | bc -l)"
}
row controls "bare window with controls"
while IFS=: read -r f label; do row "$f" "$label"; done <<'ROWS'
empty:Morvane, empty store (sign-in window)
full:Morvane, long-used store
hall:Morvane, signed in, empty store
hallfull:Morvane, signed in, long-used store
ROWS

# The signed-in screen against the bare window of the hall's size with its kinds of controls:
# medians, each bounded from below as above, and the resident memory (medians).
printf "\n%-40s %15s %6s   %15s %6s   %8s %6s\n" "signed in, against the bare hall" "painted" "ratio" "cpu ms" "ratio" "RSS KiB" "ratio"
hallrow() {
  printf "%-40s %7.1f %7.1f %6.2f   %7.1f %7.1f %6.2f   %8d %6.2f\n" "$2" \
    "$(median "$1.before")" "$(median "$1.painted")" "$(echo "$(median "$1.painted") / $(median hallcontrols.painted)" | bc -l)" \
    "$(median "$1.beforecpu")" "$(median "$1.cpu")" "$(echo "$(median "$1.cpu") / $(median hallcontrols.cpu)" | bc -l)" \
    "$(median "$1.rss")" "$(echo "$(median "$1.rss") / $(median hallcontrols.rss)" | bc -l)"
}
hallrow hallcontrols "bare window of the hall's size"
hallrow hall "Morvane, signed in, empty store"
hallrow hallfull "Morvane, signed in, long-used store"

# Processor time to the first painted screen, against the empty store of the same window.
printf "\n%-40s %7s %7s %6s\n" "processor time to first painted screen (ms)" "min" "median" "ratio"
while IFS=: read -r f base label; do
  printf "%-40s %7.1f %7.1f %6.2f\n" "$label" "$(minimum "$f.cpu")" "$(median "$f.cpu")" \
    "$(echo "$(minimum "$f.cpu") / $(minimum "$base.cpu")" | bc -l)"
done <<'ROWS'
empty:empty:Morvane, empty store (sign-in window)
full:empty:Morvane, long-used store
hall:hall:Morvane, signed in, empty store
hallfull:hall:Morvane, signed in, long-used store
ROWS
