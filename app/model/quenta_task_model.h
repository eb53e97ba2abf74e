// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "record.h"
#include "select_model.h"

#include <QList>
#include <QString>
#include <QStringList>

// A local auto-publish rule of the listing tools: which listings (by label) are published from
// which browser devices ("user") or into which Facebook groups ("group"), and how often. Kept only
// on this computer, keyed by the digest of its JSON text at creation.
struct QuentaTaskModel : SelectModel
{
    QString name;
    QString propertyLabel; // "All", "Sale", "Rent" or "Rent and Sale"
    qint64 min = 0;        // seconds
    QList<qint64> devices; // mode "user"
    bool run = true;
    QString mode = QStringLiteral("user");
    QStringList deviceGroups; // mode "group": "<device id>|<group id>"
    QString cmd;
    QString position;
    qint64 max = 0; // seconds

    MV_RECORD(QuentaTaskModel, 157,
              MV_FIELD(name, "Name", 0, Record::BoxRequired),
              MV_FIELD(propertyLabel, "PropertyLabel", 1, Record::BoxRequired),
              MV_FIELD(min, "min", 2, Record::BoxRequired),
              MV_FIELD(devices, "Devices", 3, Record::BoxRequired),
              MV_FIELD(run, "Run", 4, Record::BoxRequired),
              MV_FIELD(mode, "Mode", 5),
              MV_FIELD(deviceGroups, "DeviceGroups", 6, Record::BoxRequired),
              MV_FIELD(cmd, "cmd", 7, Record::BoxRequired),
              MV_FIELD(position, "position", 8, Record::BoxRequired),
              MV_FIELD(max, "max", 9, Record::BoxRequired))
};
