// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QArrayData>
#include <QtGlobal>

// Large blocks of a batch job in large pages (2 MiB): filling tens of megabytes of fresh memory
// then costs a few page faults instead of one per 4 KiB.

// The room to ask for, at least `bytes`: with the allocator's and the container's headers it fills
// whole large pages, so a block the allocator maps on its own is a whole number of large pages,
// and the kernel places such a mapping on a large-page boundary.
qsizetype largePageRoom(qsizetype bytes);

// Asks for large pages over [from, from + bytes) where the system offers them, before the block is
// first written. The few bytes of headers before and after a block sized by largePageRoom count as
// the block's: its first and last large pages are its own.
void adviseLargePages(const void *from, qsizetype bytes);

// A thread's block of large pages that texts are laid into side by side, each a counted share of
// the block (a string or byte array pointing into it), in place of one allocation each. The block
// is freed with the last share in it; `d` is the thread's own reference.
template<typename Char>
struct SharedPageBlock
{
    QTypedArrayData<Char> *d = nullptr;
    Char *data = nullptr;
    qsizetype used = 0;
    qsizetype capacity = 0;
    bool active = false;

    // Gives up one reference to a block.
    static void release(QTypedArrayData<Char> *block)
    {
        if (block && !block->deref())
            QTypedArrayData<Char>::deallocate(block);
    }

    // Lets the block go and takes a fresh one of `chars`, in large pages, as it is filled front to
    // back at once.
    void renew(qsizetype chars)
    {
        release(d);
        const auto [fresh, at] = QTypedArrayData<Char>::allocate(chars);
        d = fresh;
        data = at;
        used = 0;
        capacity = chars;
        adviseLargePages(at, chars * qsizetype(sizeof(Char)));
    }
};
