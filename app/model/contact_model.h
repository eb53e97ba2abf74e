// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "record.h"
#include "select_model.h"

#include <QString>

// One contact of a device (a phone's address book, or a browser device's WhatsApp account); kept
// in the box `contact` under "<device id>:<number>".
struct ContactModel : SelectModel
{
    qint64 id = 0;
    qint64 uid = 0;
    qint64 androidId = 0; // 0 for a browser contact
    QString name;
    qint64 number = 0; // digits only, dialling code first
    bool wsReg = false;
    qint64 source = 0; // 0 added by us, 1 added by them, 2 system default
    qint64 createAt = 0;
    qint64 statue = 0; // 0 synced, 1 pending upgrade, 2 pending delete
    qint64 groupId = 0;
    bool avatar = false;
    qint64 avatarAt = 0;
    qint64 browserId = 0; // 0 for a phone contact
    bool wa = false; // in the address book of the device's WhatsApp account

    MV_RECORD(ContactModel, 202,
              MV_FIELD(id, "id", 0),
              MV_FIELD(uid, "uid", 1),
              MV_FIELD(androidId, "android_id", 2),
              MV_FIELD(name, "name", 3),
              MV_FIELD(number, "number", 4),
              MV_FIELD(wsReg, "ws_reg", 5),
              MV_FIELD(source, "source", 7),
              MV_FIELD(createAt, "create_at", 8),
              MV_FIELD(statue, "statue", 9),
              MV_FIELD(groupId, "group_id", 10),
              MV_FIELD(avatar, "avatar", 11),
              MV_FIELD(avatarAt, "avatar_at", 12),
              MV_FIELD(browserId, "browser_id", 13),
              MV_FIELD(wa, "wa", 14))
};
