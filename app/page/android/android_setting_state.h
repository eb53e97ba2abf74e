// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "api/android_api.h"
#include "model/android_model.h"
#include "model/manager_model.h"

#include <QStringList>

// The settings screen of one phone without its window: its fields, the kind switch, the managing
// computer and the box address history, and the body Submit sends.
struct AndroidSettingState
{
    enum class Kind {
        Phone,
        Box
    };

    qint64 phoneId = 0;
    qint64 target = 0;
    Kind kind = Kind::Phone;
    qint64 managerId = 0;
    QList<ManagerModel> managers;
    QString here; // this computer's device id
    qint64 label = 0;
    QString name;
    QString address;
    QString seat;

    static AndroidSettingState of(const AndroidModel &phone, QList<ManagerModel> managers, QString here);

    // Switching to the box kind with no computer chosen picks this computer's.
    void setKind(Kind k);
    // The menu face: the chosen computer's host, "Unknown device manager" or "Select device manager".
    QString managerFace() const;
    // "[local machine]host" or "[remote device]host".
    QString managerEntry(const ManagerModel &m) const;

    DeviceApi::TargetChange change() const;
};

// The box addresses the operator used or detection found (`mips`): insertion order, no duplicates.
namespace AndroidBoxAddresses {

QStringList stored();
// Adds a trimmed address when it is new; false for an address that is neither an IPv4 address nor
// a host name (nothing is stored then).
bool add(const QString &address);
void remove(const QString &address);
// An IPv4 address or a host name, nothing that could carry a path, a port or a query.
bool valid(const QString &address);

} // namespace AndroidBoxAddresses
