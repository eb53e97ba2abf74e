// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QtGlobal>

// Asks for the whole large pages inside [from, from + bytes) where the system offers them, before
// the block is first written: filling tens of megabytes of fresh memory then costs a few page
// faults instead of one per 4 KiB. The rest of the block stays as the allocator gave it.
void adviseLargePages(const void *from, qsizetype bytes);
