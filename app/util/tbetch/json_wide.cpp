// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "json_wide.h"

namespace JsonScan {

#if defined(__x86_64__)
bool wideSupported()
{
    static const bool has = [] {
        // May run from a static initializer, before the compiler's own start-up code asked.
        __builtin_cpu_init();
        return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("popcnt");
    }();
    return has;
}
#else
bool wideSupported()
{
    return false;
}
#endif

} // namespace JsonScan
