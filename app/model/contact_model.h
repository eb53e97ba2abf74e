// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "record.h"
#include "select_model.h"

#include <QString>

// One contact of a device (a phone's address book, or a browser device's WhatsApp account); kept
// in the box `contact` under "<device id>:<number>". A JSON value of the wrong kind fails the read
// (a missing or null one is the default); the stored form must hold its first ten fields.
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
              MV_FIELD(id, "id", 0, Record::Strict | Record::BoxRequired),
              MV_FIELD(uid, "uid", 1, Record::Strict | Record::BoxRequired),
              MV_FIELD(androidId, "android_id", 2, Record::Strict | Record::BoxRequired),
              MV_FIELD(name, "name", 3, Record::Strict | Record::BoxRequired),
              MV_FIELD(number, "number", 4, Record::Strict | Record::BoxRequired),
              MV_FIELD(wsReg, "ws_reg", 5, Record::Strict | Record::BoxRequired),
              MV_FIELD(source, "source", 7, Record::Strict | Record::BoxRequired),
              MV_FIELD(createAt, "create_at", 8, Record::Strict | Record::BoxRequired),
              MV_FIELD(statue, "statue", 9, Record::Strict | Record::BoxRequired),
              MV_FIELD(groupId, "group_id", 10, Record::Strict),
              MV_FIELD(avatar, "avatar", 11, Record::Strict),
              MV_FIELD(avatarAt, "avatar_at", 12, Record::Strict),
              MV_FIELD(browserId, "browser_id", 13, Record::Strict),
              MV_FIELD(wa, "wa", 14, Record::Strict))
};
