# SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
# SPDX-FileCopyrightText: Morvane developers
# Sourced by the start-up benchmarks inside their session bus, with MV_BUILD and WORK set: the
# keyring up, then the four installations they start, each in a folder of WORK: empty and full
# (100,000 stored messages, 50,000 WhatsApp and 50,000 Business API contacts), signed out, and hall
# and hallfull, the same signed in.
printf "%s" bench | sh scripts/keyring-up

# <folder> <messages> [fill_store's options]: a first start creates the key and the boxes (given the time
# to finish), then the store is filled and one start notes the frame the next starts show.
prepare() {
  export MV_DOCUMENTS_DIR="$WORK/$1"
  mkdir -p "$MV_DOCUMENTS_DIR"
  timeout 5 "$MV_BUILD/bin/morvane" >/dev/null 2>&1 || true
  "$MV_BUILD/bin/fill_store" "$2" "${@:3}"
  env -u MV_WATCH_SETTLE_MS "$MV_BUILD/bin/first_frame_watch" --painted "$MV_BUILD/bin/morvane" >/dev/null 2>&1
}
prepare empty 0
prepare full 100000 --contacts 50000
prepare hall 0 --signed-in
prepare hallfull 100000 --contacts 50000 --signed-in
