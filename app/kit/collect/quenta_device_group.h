// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "model/quenta_task_model.h"

#include <QList>
#include <QString>

#include <functional>

class QWidget;

// What a Facebook-group auto-publish rule shows of its device-group pairs.
namespace QuentaTaskModelExt {

// One "<device id>|<group id>" pair of a rule whose device is in the box "browser".
struct DeviceGroup
{
    qint64 deviceId = 0;
    QString deviceName;
    QString groupId;

    bool operator==(const DeviceGroup &) const = default;
};

// The rule's pairs in order. A pair whose device is not in the box, whose device id is not a
// whole number, or that has no "|" is left out.
QList<DeviceGroup> deviceGroups(const QuentaTaskModel &record);

// The address of a Facebook group's page.
QString groupPageUrl(const QString &groupId);

// A row as narrow as its content: per pair, a button with the device's name that calls `go` with
// "/browser/<id>", a button with a group icon and the group id that opens the group's page in the
// system browser, and a short vertical divider.
QWidget *getDeviceGroup(const QuentaTaskModel &record, std::function<void(const QString &)> go,
                        QWidget *parent = nullptr);

} // namespace QuentaTaskModelExt
