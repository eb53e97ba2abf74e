// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "record.h"
#include "select_model.h"
#include "wa_message.h"

#include <QJsonObject>
#include <QList>
#include <QString>

// What the back-end keeps about the WhatsApp accounts running on browser devices.

// A WhatsApp group of a device's account; kept in the box `wsChatGroup` under
// "<browser id>:g_<id>". Box field 2 is unused.
struct ChatGroupModel : SelectModel
{
    qint64 id = 0;
    qint64 uid = 0;
    QString name;
    QString oid; // the group's own WhatsApp identifier
    QString link;
    qint64 createAt = 0;
    bool avatar = false;
    qint64 avatarAt = 0;
    qint64 number = 0;
    QString desc;
    qint64 browserId = 0;
    bool onlyRead = false;

    // The required members must come with their own JSON kind; the device may be missing only
    // from a stored record (written before it existed), never from the back-end's answer.
    MV_RECORD(ChatGroupModel, 42,
              MV_FIELD(id, "id", 0, Record::Required | Record::Strict),
              MV_FIELD(uid, "uid", 1, Record::Required | Record::Strict),
              MV_FIELD(name, "name", 3, Record::Required | Record::Strict),
              MV_FIELD(oid, "oid", 4, Record::Required | Record::Strict),
              MV_FIELD(link, "link", 5, Record::Required | Record::Strict),
              MV_FIELD(createAt, "create_at", 6, Record::Required | Record::Strict),
              MV_FIELD(avatar, "avatar", 7),
              MV_FIELD(avatarAt, "avatar_at", 8),
              MV_FIELD(number, "number", 9),
              MV_FIELD(desc, "desc", 10),
              MV_FIELD(browserId, "browser_id", 11, Record::JsonRequired | Record::Strict),
              MV_FIELD(onlyRead, "only_read", 12))
};

// One member of a group, as the back-end lists it; only shown, never stored.
struct ChatGroupMemberModel : SelectModel
{
    qint64 id = 0;
    qint64 uid = 0;
    qint64 gid = 0; // the group's id
    qint64 number = 0;
    bool isAdmin = false;
    QString name;
    QString status;

    MV_RECORD(ChatGroupMemberModel, 0,
              MV_FIELD(id, "id", -1, Record::Required | Record::Strict),
              MV_FIELD(uid, "uid", -1, Record::Required | Record::Strict),
              MV_FIELD(gid, "gid", -1, Record::Required | Record::Strict),
              MV_FIELD(number, "number", -1, Record::Required | Record::Strict),
              MV_FIELD(isAdmin, "is_admin", -1, Record::Required | Record::Strict),
              MV_FIELD(name, "name", -1, Record::Required | Record::Strict),
              MV_FIELD(status, "status", -1, Record::Required | Record::Strict))
};

// The parts of an account's settings, carried unchanged.
struct WsPin
{
    bool open = false;
    QString sec;
    MV_RECORD(WsPin, 25, MV_FIELD(open, "open", 0, Record::Required | Record::Strict), MV_FIELD(sec, "sec", 1, Record::Required | Record::Strict))
};

struct WsPosition
{
    QString name;
    double w = 0.0;
    double j = 0.0;
    MV_RECORD(WsPosition, 26,
              MV_FIELD(name, "name", 0, Record::Required | Record::Strict),
              MV_FIELD(w, "w", 1, Record::Required | Record::Strict),
              MV_FIELD(j, "j", 2, Record::Required | Record::Strict))
};

struct WsGreeting
{
    bool open = false;
    QString msg;
    MV_RECORD(WsGreeting, 27, MV_FIELD(open, "open", 0, Record::Required | Record::Strict), MV_FIELD(msg, "msg", 1, Record::Required | Record::Strict))
};

struct WsAway
{
    bool open = false;
    QString msg;
    MV_RECORD(WsAway, 28, MV_FIELD(open, "open", 0, Record::Required | Record::Strict), MV_FIELD(msg, "msg", 1, Record::Required | Record::Strict))
};

struct WsShortLink
{
    bool open = false;
    QString msg;
    QString link;
    MV_RECORD(WsShortLink, 29,
              MV_FIELD(open, "open", 0, Record::Required | Record::Strict),
              MV_FIELD(msg, "msg", 1, Record::Required | Record::Strict),
              MV_FIELD(link, "link", 2, Record::Required | Record::Strict))
};

// The settings of one WhatsApp account; kept in the box `wsConfig` under the account's number.
// Every member but `store_open` (false when missing) is required in both forms and must come
// in JSON with its own kind: a list of texts that holds anything but texts fails the read.
struct WsConfig
{
    QString name;
    QString about;
    bool isBus = false;
    qint64 number = 0;
    QString bgcover;
    QString photo;
    WsPin pin;
    QList<QString> cate;
    QList<QString> label;
    QString desc;
    WsPosition position;
    QString email;
    QList<QString> website;
    WsGreeting greeting;
    WsAway away;
    WsShortLink shortLink;
    bool permission = false;
    bool storeOpen = false;

    MV_RECORD(WsConfig, 24,
              MV_FIELD(name, "name", 0, Record::Required | Record::Strict),
              MV_FIELD(about, "about", 1, Record::Required | Record::Strict),
              MV_FIELD(isBus, "is_bus", 2, Record::Required | Record::Strict),
              MV_FIELD(number, "number", 3, Record::Required | Record::Strict),
              MV_FIELD(bgcover, "bgcover", 4, Record::Required | Record::Strict),
              MV_FIELD(photo, "photo", 5, Record::Required | Record::Strict),
              MV_FIELD(pin, "pin", 6, Record::Required | Record::Strict),
              MV_FIELD(cate, "cate", 7, Record::Required | Record::Strict),
              MV_FIELD(label, "label", 8, Record::Required | Record::Strict),
              MV_FIELD(desc, "desc", 9, Record::Required | Record::Strict),
              MV_FIELD(position, "position", 10, Record::Required | Record::Strict),
              MV_FIELD(email, "email", 11, Record::Required | Record::Strict),
              MV_FIELD(website, "website", 12, Record::Required | Record::Strict),
              MV_FIELD(greeting, "greeting", 13, Record::Required | Record::Strict),
              MV_FIELD(away, "away", 14, Record::Required | Record::Strict),
              MV_FIELD(shortLink, "short_link", 15, Record::Required | Record::Strict),
              MV_FIELD(permission, "permission", 16, Record::Required | Record::Strict),
              MV_FIELD(storeOpen, "store_open", 17))
};

// A message template of the WhatsApp devices; `content` is the JSON text of a WsMessage. A template
// without its owner, title or content, or with one of another kind, is not read.
struct WsMessageTemplateModel : SelectModel
{
    qint64 id = 0;
    qint64 uid = 0;
    QString title;
    QString content;
    qint64 createAt = 0;

    MV_RECORD(WsMessageTemplateModel, 0,
              MV_FIELD(id, "id", -1),
              MV_FIELD(uid, "uid", -1, Record::Required | Record::Strict),
              MV_FIELD(title, "title", -1, Record::Required | Record::Strict),
              MV_FIELD(content, "content", -1, Record::Required | Record::Strict),
              MV_FIELD(createAt, "create_at", -1))
};

// One message a WhatsApp batch job sent, as the back-end keeps it. Every key must be present and of
// its kind; one that is not fails the whole answer.
struct MessageHistoryModel : SelectModel
{
    qint64 id = 0;
    qint64 uid = 0;
    qint64 hostNumber = 0;
    qint64 target = 0;
    bool isGroup = false;
    QString content;
    qint64 at = 0;
    QString md5;
    bool inout = false;
    qint64 mtype = 0;
    qint64 createAt = 0;

    MV_RECORD(MessageHistoryModel, 0,
              MV_FIELD(id, "id", -1, Record::Required | Record::Strict),
              MV_FIELD(uid, "uid", -1, Record::Required | Record::Strict),
              MV_FIELD(hostNumber, "host_number", -1, Record::Required | Record::Strict),
              MV_FIELD(target, "target", -1, Record::Required | Record::Strict),
              MV_FIELD(isGroup, "is_group", -1, Record::Required | Record::Strict),
              MV_FIELD(content, "content", -1, Record::Required | Record::Strict),
              MV_FIELD(at, "at", -1, Record::Required | Record::Strict),
              MV_FIELD(md5, "md5", -1, Record::Required | Record::Strict),
              MV_FIELD(inout, "inout", -1, Record::Required | Record::Strict),
              MV_FIELD(mtype, "mtype", -1, Record::Required | Record::Strict),
              MV_FIELD(createAt, "create_at", -1, Record::Required | Record::Strict))
};
