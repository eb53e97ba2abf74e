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
    if (bytes > 0 && end > begin)
        madvise(reinterpret_cast<void *>(begin), end - begin, MADV_HUGEPAGE);
#endif
}
