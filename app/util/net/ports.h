// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QCoro/QCoroTask>
#include <QList>

#include <functional>

// Free local TCP ports for helper processes (the proxy cores and the browser helpers).
namespace Tools {

// Where the search looks. The defaults ask the native bridge and draw from the secure generator;
// the browser launcher installs the ports its launch profiles record.
struct PortSearch
{
    std::function<QCoro::Task<bool>(quint16)> isFree;
    std::function<QList<int>()> recordedPorts;
    std::function<int()> draw; // 20000 + a number below 30000
};
void setPortSearch(PortSearch search);
// True once a search with the launch profiles' recorded ports is installed.
bool recordedPortsInstalled();

// The wanted port when it is free and recorded by at most one launch profile; otherwise a free
// random port from 20000 to 49999 that no profile records; the wanted port unchanged (maybe 0)
// when 19,999 draws found none. Writes nothing.
QCoro::Task<int> getUniqueFreePort(int wanted);

} // namespace Tools
