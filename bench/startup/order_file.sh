#!/usr/bin/env bash
# SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
# SPDX-FileCopyrightText: Morvane developers
# Writes the application library's ordering file (cmake/morvane_app.order, read by the linker of a
# developer's build): the functions of libmorvane_app.so that the start-up runs until its first
# screen is painted, signed out (the sign-in window) and then signed in (the hall), in the
# environment of first_frame.sh. Each start runs under callgrind, which is asked for its figures
# the moment first_frame_watch sees the controls painted; the functions of the library it counted
# until then are the list, the sign-in window's first and the hall's own after them; each start
# runs RUNS times (2), as what runs before the paint changes a little from run to run. Run it after a
# change of what the first screens show, on a developer's build (any layout of the code will do).
#     bench/startup/order_file.sh [build folder] [ordering file]   (display :${MV_XVFB_DISPLAY:-47})
set -euo pipefail
cd "$(dirname "$0")/../.."
if [ "${1:-}" = --inside ]; then
  printf "%s" bench | sh scripts/keyring-up
  for f in out in; do
    export MV_DOCUMENTS_DIR="$WORK/$f"
    mkdir -p "$MV_DOCUMENTS_DIR"
    # The first start creates the key and the boxes; the next notes the frame the later starts show.
    timeout 5 "$MV_BUILD/bin/morvane" >/dev/null 2>&1 || true
    "$MV_BUILD/bin/fill_store" 0 $([ "$f" = in ] && echo --signed-in)
    "$MV_BUILD/bin/first_frame_watch" --painted "$MV_BUILD/bin/morvane" >/dev/null 2>&1
    for n in $(seq "${RUNS:-2}"); do
      MV_WATCH_TIMEOUT_MS=600000 MV_WATCH_THEN='callgrind_control --dump "$MV_WATCH_PID" >/dev/null' \
        "$MV_BUILD/bin/first_frame_watch" --painted \
        valgrind --tool=callgrind --demangle=no --callgrind-out-file="$WORK/$f.$n.cg.%p" "$MV_BUILD/bin/morvane" \
        >"$WORK/$f.times" 2>/dev/null
      read -r _ painted _ <"$WORK/$f.times"
      [ "$painted" != - ] || { echo "order_file: the $f start painted no controls" >&2; exit 1; }
    done
  done
  exit 0
fi
build=$(cd "${1:-build}" && pwd)
order=${2:-cmake/morvane_app.order}
display=":${MV_XVFB_DISPLAY:-47}"
source bench/startup/display_session.sh
export MV_BUILD="$build"
dbus-run-session -- bash bench/startup/order_file.sh --inside

# The first dump of each start (".1") holds what ran until the paint; the one written at its end
# holds the rest. Names and objects are written once and then named by number ("fn=(12)"), and a
# function may first be named as a callee ("cfn="). A recursion's deeper levels carry "'2". The
# static initialisers, run while the library is being opened, are counted to an unknown object
# ("???"): its functions are kept when the library defines them. The numbers are each file's
# own. Each start's list is sorted by name, so that a list written again differs only by what the
# start-up runs.
{
  printf '# SPDX-License-Identifier: LicenseRef-Morvane-Proprietary\n# SPDX-FileCopyrightText: Morvane developers\n'
  printf '# Written by bench/startup/order_file.sh: the functions the start-up runs until the first\n'
  printf '# screen is painted, signed out and then what the signed-in start adds, each part by name.\n'
  for f in out in; do
    awk '
      function named(text, kind,    id, name) {
        if (!match(text, /^\([0-9]+\)/)) return text
        id = substr(text, 2, RLENGTH - 2)
        name = substr(text, RLENGTH + 2)
        if (name != "") table[kind, id] = name
        return table[kind, id]
      }
      FNR == 1 { delete table; object = "" }
      /^ob=/ { object = named(substr($0, 4), "ob"); next }
      /^cob=/ { named(substr($0, 5), "ob"); next }
      /^cfn=/ { named(substr($0, 5), "fn"); next }
      /^fn=/ {
        name = named(substr($0, 4), "fn")
        if (object ~ /\/libmorvane_app\.so$/ || object == "???") { sub(/'\''[0-9]+$/, "", name); print name }
      }' "$work/$f".*.cg.*.1 | LC_ALL=C sort -u
  done | awk 'NR == FNR { defined[$NF] = 1; next } ($0 in defined) && !seen[$0]++' \
    <(nm --defined-only "$build/bin/libmorvane_app.so") -
} >"$order.new"
mv "$order.new" "$order"
echo "$(grep -vc '^#' "$order") functions in $order"
