// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "record.h"
#include "select_model.h"

#include <QString>

// The direct messages of the browser devices (Facebook, Instagram, TikTok, X, VK). The fetched
// lists live in the settings box: a device's conversations under "imUser:<device id>", a
// conversation's messages under "imRecord:<conversation id>".

// One conversation of a device with one partner; its id keys it everywhere.
struct ImUserModel : SelectModel
{
    qint64 id = 0;
    qint64 uid = 0;
    qint64 deviceId = 0;
    bool isAndroid = false;
    QString name;
    qint64 platform = 0;
    QString user;   // the partner's id on the platform
    QString avatar; // address of the partner's picture
    QString extra;
    qint64 createAt = 0;
    qint64 last = 0;   // time of the latest message: the sort key of the lists
    bool open = false; // the partner can be messaged
    bool hasSend = false;

    MV_RECORD(ImUserModel, 93,
              MV_FIELD(id, "id", 0, Record::Required | Record::Strict),
              MV_FIELD(uid, "uid", 1, Record::Required | Record::Strict),
              MV_FIELD(deviceId, "device_id", 2, Record::Required | Record::Strict),
              MV_FIELD(isAndroid, "is_android", 3, Record::Required | Record::Strict),
              MV_FIELD(name, "name", 4, Record::Required | Record::Strict),
              MV_FIELD(platform, "platform", 5, Record::Required | Record::Strict),
              MV_FIELD(user, "user", 6, Record::Required | Record::Strict),
              MV_FIELD(avatar, "avatar", 7, Record::Required | Record::Strict),
              MV_FIELD(extra, "extra", 8, Record::Required | Record::Strict),
              MV_FIELD(createAt, "create_at", 9, Record::Required | Record::Strict),
              MV_FIELD(last, "last", 10, Record::JsonRequired | Record::Strict),
              MV_FIELD(open, "open", 11, Record::JsonRequired | Record::Strict),
              MV_FIELD(hasSend, "has_send", 12, Record::Strict))
};

// One message of a conversation; `content` is the JSON text of an ImContentModel.
struct ImMessageModel : SelectModel
{
    qint64 id = 0;
    qint64 uid = 0;
    qint64 userId = 0;
    bool isIn = false; // from the partner
    QString content;
    qint64 sid = 0;
    qint64 statue = 0; // of an outgoing message: 0 waiting for execution
    QString reson;
    QString extra;
    qint64 createAt = 0;

    MV_RECORD(ImMessageModel, 94,
              MV_FIELD(id, "id", 0, Record::Required | Record::Strict),
              MV_FIELD(uid, "uid", 1, Record::Required | Record::Strict),
              MV_FIELD(userId, "user_id", 2, Record::Required | Record::Strict),
              MV_FIELD(isIn, "is_in", 3, Record::Required | Record::Strict),
              MV_FIELD(content, "content", 4, Record::Required | Record::Strict),
              MV_FIELD(sid, "sid", 5, Record::Required | Record::Strict),
              MV_FIELD(statue, "statue", 6, Record::Required | Record::Strict),
              MV_FIELD(reson, "reson", 7, Record::Required | Record::Strict),
              MV_FIELD(extra, "extra", 8, Record::Required | Record::Strict),
              MV_FIELD(createAt, "create_at", 9, Record::Required | Record::Strict))
};

// The body of a direct message (never stored on its own): 0 text, 1 image (`content` its address).
struct ImContentModel
{
    qint64 ctype = 0;
    QString content;

    MV_RECORD(ImContentModel, 0,
              MV_FIELD(ctype, "ctype", -1, Record::Required),
              MV_FIELD(content, "content", -1, Record::Required))
};
