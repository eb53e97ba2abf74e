// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "ports.h"

#include "bridge/native_lib.h"

#include <QRandomGenerator>

namespace Tools {
namespace {

constexpr int FirstRandomPort = 20000;
constexpr int RandomPortCount = 30000;
constexpr int Draws = 19999;

PortSearch defaults()
{
    return {
        [](quint16 port) { return NativeLib::instance().portIsFree(port); },
        [] { return QList<int>(); },
        [] { return FirstRandomPort + int(QRandomGenerator::system()->bounded(RandomPortCount)); },
    };
}

PortSearch &search()
{
    static PortSearch s = defaults();
    return s;
}

bool &recordedInstalled()
{
    static bool installed = false;
    return installed;
}

} // namespace

bool recordedPortsInstalled()
{
    return recordedInstalled();
}

void setPortSearch(PortSearch s)
{
    recordedInstalled() = bool(s.recordedPorts);
    const PortSearch fallback = defaults();
    search() = {s.isFree ? s.isFree : fallback.isFree, s.recordedPorts ? s.recordedPorts : fallback.recordedPorts,
                s.draw ? s.draw : fallback.draw};
}

QCoro::Task<int> getUniqueFreePort(int wanted)
{
    // A copy: a search installed meanwhile does not change this one half-way.
    const PortSearch s = search();
    const QList<int> recorded = s.recordedPorts();
    // A profile keeping its own port finds it recorded once, in its own record; a port two
    // profiles record is given up.
    if (wanted > 0 && wanted <= 65535 && recorded.count(wanted) < 2 && co_await s.isFree(quint16(wanted)))
        co_return wanted;
    for (int i = 0; i < Draws; ++i) {
        const int candidate = s.draw();
        if (recorded.contains(candidate))
            continue;
        if (co_await s.isFree(quint16(candidate)))
            co_return candidate;
    }
    co_return wanted;
}

} // namespace Tools
