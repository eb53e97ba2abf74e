// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QCoro/QCoroTask>
#include <QStringList>

#include <chrono>

// This computer's place on the local network, as the local robot helper reports it, and the
// cloud-phone boxes found around it.
namespace Tools {

struct LanOptions
{
    quint16 robotPort = 18999;
    std::chrono::milliseconds robotTimeout{3000};
    quint16 boxPort = 83; // the cloud-phone box's HTTP interface
    std::chrono::milliseconds boxTimeout{3000};
    std::chrono::milliseconds scanWait{2000}; // answers later than this are not merged
};
const LanOptions &lanOptions();
void setLanOptions(const LanOptions &options);

// The address to use from the robot's list: the first of those starting with "192" or "172"
// that contains "192", else the first of them, else the first of the whole list.
QString chooseLocalIp(const QStringList &addresses);

// The stored choice (localIp), or a new one from the robot, stored; "" when the robot does not
// answer (localIp then stays as it was).
QCoro::Task<QString> getLocalIp();
// Every address the robot reports; empty when it does not answer.
QCoro::Task<QStringList> getLocalIps();
// Chooses again when the stored address is no longer one of this computer's.
QCoro::Task<> resetLocalIp();

// Asks hosts 1 to 255 of this computer's /24 network whether a cloud-phone box answers, and adds
// the ones that answered within the scan wait to mips.
QCoro::Task<> autoFindServer();

} // namespace Tools
