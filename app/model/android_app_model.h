// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "record.h"
#include "select_model.h"

#include <QString>

// One app installed on a phone, as the per-app proxy screen lists it; kept in no box.
struct AndroidAppModel : SelectModel
{
    qint64 id = 0;
    qint64 androidId = 0;
    QString name;
    QString packageName;
    bool proxy = false; // the app's traffic goes through the phone's proxy
    qint64 uid = 0;
    QString version;

    MV_RECORD(AndroidAppModel, 0,
              MV_FIELD(id, "id", -1, Record::Required),
              MV_FIELD(androidId, "android_id", -1, Record::Required),
              MV_FIELD(name, "name", -1, Record::Required),
              MV_FIELD(packageName, "package_name", -1, Record::Required),
              MV_FIELD(proxy, "proxy", -1, Record::Required),
              MV_FIELD(uid, "uid", -1, Record::Required),
              MV_FIELD(version, "version", -1, Record::Required))
};
