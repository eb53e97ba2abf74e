// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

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
