#!/usr/bin/env python3
# SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
# SPDX-FileCopyrightText: Morvane developers
# The samples of a box_bench profile under each side of a side-by-side benchmark, sorted into what
# they were doing. A sample belongs to a side when its call chain holds the benchmark's frame and
# the side's (so not the boxes written and opened once for every benchmark, partly on the thread
# pool); it is sorted by the first rule whose words appear anywhere in its chain.
#     perf record -F 1999 --call-graph dwarf,16384 -o box.perf -- build-rel/bin/box_bench \
#         --benchmark_filter=OpenMessagesVsBare
#     (FirstOpenFreshProcessVsBare with `first`: perf follows the children)
#     perf script -i box.perf -F comm,tid,time,ip,sym,dso > box.script
#     bench/box/split_profile.py box.script open      (or: read, first)
import collections
import sys

BENCHMARKS = {'open': 'BM_OpenMessagesVsBare', 'read': 'BM_FirstReadVsBare', 'first': 'main'}
SIDES = {
    'open': [('app: SealedBox::open', ['SealedBox::open']), ('bare: Bare::openAll', ['Bare::openAll'])],
    'read': [('app: Box::record', ['_ZNK3Box6record', 'SealedBox::get'])],
    'first': [('app: SealedBox::open', ['SealedBox::open']), ('bare: Bare::openAll', ['Bare::openAll'])],
}
RULES = [
    ('BoxFile::open (connection, table check, journal mode)', ['BoxFile::open']),
    ('count(*) before the rows', ['BoxFile::rowCount']),
    ('decryption and authentication (and the opened row\'s buffer)', ['RowSealer::open', 'EVP_', 'QByteArray::QByteArray']),
    ('SQLite: stepping and reading the columns', ['sqlite3']),
    ('the key index: hash, probing, comparing, the table made', ['BoxIndex', 'compareStrings', 'qHash', 'QHash']),
    ('the key decoded from UTF-8 to a QString', ['QString::fromUtf8', 'QUtf8']),
    ('the memory of the rows: allocation, first touch (page faults), freeing', ['malloc', 'free', 'page_fault', 'asm_exc']),
    ('the stored type checked', ['checkStored', 'Registry::byId']),
    ('copy of the record out of its QVariant', ['QVariant::value<', 'getCopyCtr']),
    ('decoding: strings', ['readText', 'readString', '_readString_helper']),
    ('decoding: the rest (field table, numbers, lists, the QVariant)', ['decodeAny', 'readAny', 'readRecord']),
]


def stacks(fn):
    current = []
    for line in open(fn):
        if not line.strip():
            if current:
                yield current
            current = []
        elif line[0] in '\t ':
            parts = line.strip().split(None, 1)
            current.append(parts[1] if len(parts) > 1 else parts[0])
        else:
            current = []
    if current:
        yield current


def main():
    fn, which = sys.argv[1], sys.argv[2]
    all_stacks = [s for s in stacks(fn)
                  if any(BENCHMARKS[which] in f for f in s) and not any('Installation' in f for f in s)]
    for side, words in SIDES[which]:
        mine = [s for s in all_stacks if any(w in f for f in s for w in words)]
        counts = collections.Counter()
        for s in mine:
            chain = ' | '.join(s)
            counts[next((name for name, ws in RULES if any(w in chain for w in ws)), 'other')] += 1
        print(f'{side}: {len(mine)} samples')
        for name, n in counts.most_common():
            print(f'  {n:6d} {100 * n / max(len(mine), 1):5.1f}%  {name}')


if __name__ == '__main__':
    main()
