// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "launcher_options.h"

#include <QDateTime>
#include <QRandomGenerator>

namespace Launcher {
namespace {

LauncherOptions withDefaults(LauncherOptions o)
{
    if (!o.nowMs)
        o.nowMs = [] { return QDateTime::currentMSecsSinceEpoch(); };
    if (!o.randomBelow)
        o.randomBelow = [](quint32 n) { return n == 0 ? 0u : QRandomGenerator::system()->bounded(n); };
    return o;
}

LauncherOptions &current()
{
    static LauncherOptions o = withDefaults({});
    return o;
}

} // namespace

const LauncherOptions &options()
{
    return current();
}

void setOptions(LauncherOptions o)
{
    current() = withDefaults(std::move(o));
}

} // namespace Launcher
