// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "large_pages.h"

#ifdef Q_OS_LINUX
#include <sys/mman.h>
#endif

#include <cstdint>

namespace {

constexpr std::uintptr_t LargePage = 2 * 1024 * 1024;
// More than the allocator's chunk header and a container's header together.
constexpr std::uintptr_t Headers = 256;
#ifdef Q_OS_LINUX
#ifdef MADV_COLLAPSE
constexpr int Collapse = MADV_COLLAPSE;
#else
constexpr int Collapse = 25; // since Linux 6.1
#endif
#endif

} // namespace

qsizetype largePageRoom(qsizetype bytes)
{
    const auto whole = (std::uintptr_t(bytes) + Headers + LargePage - 1) & ~(LargePage - 1);
    return qsizetype(whole - Headers);
}

void adviseLargePages([[maybe_unused]] const void *from, [[maybe_unused]] qsizetype bytes)
{
#ifdef Q_OS_LINUX
    const auto start = reinterpret_cast<std::uintptr_t>(from);
    const std::uintptr_t begin = (start - Headers / 4 + LargePage - 1) & ~(LargePage - 1);
    const std::uintptr_t end = (start + std::uintptr_t(bytes) + Headers) & ~(LargePage - 1);
    if (bytes <= 0 || end <= begin)
        return;
    madvise(reinterpret_cast<void *>(begin), end - begin, MADV_HUGEPAGE);
    // A block the allocator mapped on its own starts just past a large-page boundary, and the
    // allocator has written its header there already: that first large page came in 4 KiB
    // pages, and would fill in 4 KiB pages. Made one large page now, its 511 other faults are
    // spared (a kernel without synchronous collapse answers EINVAL and nothing changes).
    if (begin <= start)
        madvise(reinterpret_cast<void *>(begin), LargePage, Collapse);
#endif
}
