// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "large_pages.h"

#ifdef Q_OS_LINUX
#include <sys/mman.h>
#endif

#include <cstdint>

void adviseLargePages([[maybe_unused]] const void *from, [[maybe_unused]] qsizetype bytes)
{
#ifdef Q_OS_LINUX
    constexpr std::uintptr_t LargePage = 2 * 1024 * 1024;
    const auto start = reinterpret_cast<std::uintptr_t>(from);
    const std::uintptr_t begin = (start + LargePage - 1) & ~(LargePage - 1);
    const std::uintptr_t end = (start + std::uintptr_t(bytes)) & ~(LargePage - 1);
    if (bytes > 0 && end > begin)
        madvise(reinterpret_cast<void *>(begin), end - begin, MADV_HUGEPAGE);
#endif
}
