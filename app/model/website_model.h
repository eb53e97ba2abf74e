// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "record.h"
#include "select_model.h"

#include <QString>

// Website chat: the company's sites with their chat box, the seats (agents) of a site, its
// keyword replies, its visitors and their messages. Read from JSON, a value of the wrong kind (a
// text where a number belongs, a number for a flag) fails the whole record.

struct WebsiteModel : SelectModel
{
    static constexpr bool StrictJson = true; // every key of its own kind
    qint64 id = 0;
    qint64 adminId = 0;
    QString website;
    qint64 code = 0; // the site's public number
    qint64 at = 0;
    QString title;
    QString whatsapp;
    QString email;

    MV_RECORD(WebsiteModel, 110,
              MV_FIELD(id, "id", 0, Record::BoxRequired),
              MV_FIELD(adminId, "admin_id", 1, Record::BoxRequired),
              MV_FIELD(website, "website", 2, Record::BoxRequired),
              MV_FIELD(code, "code", 3, Record::BoxRequired),
              MV_FIELD(at, "at", 4, Record::BoxRequired),
              MV_FIELD(title, "title", 5),
              MV_FIELD(whatsapp, "whatsapp", 6),
              MV_FIELD(email, "email", 7))
};

struct WebsiteUserModel : SelectModel
{
    static constexpr bool StrictJson = true; // every key of its own kind
    qint64 id = 0;
    qint64 webId = 0;
    qint64 uid = 0; // the account holding the seat
    QString nick;
    QString avatar;
    qint64 at = 0;
    qint64 phone = 0;
    QString bio;

    MV_RECORD(WebsiteUserModel, 111,
              MV_FIELD(id, "id", 0, Record::BoxRequired),
              MV_FIELD(webId, "web_id", 1, Record::BoxRequired),
              MV_FIELD(uid, "uid", 2, Record::BoxRequired),
              MV_FIELD(nick, "nick", 3, Record::BoxRequired),
              MV_FIELD(avatar, "avatar", 4, Record::BoxRequired),
              MV_FIELD(at, "at", 5, Record::BoxRequired),
              MV_FIELD(phone, "phone", 6),
              MV_FIELD(bio, "bio", 7))
};

// A keyword reply; "replay" is the wire's word for it.
struct WebsiteReplayModel : SelectModel
{
    static constexpr bool StrictJson = true; // every key of its own kind
    qint64 id = 0; // 0: a new reply
    qint64 websiteId = 0;
    QString keyword;
    QString replay;
    QString rtype; // "text" or "img"
    qint64 at = 0;
    bool matchAll = false;

    MV_RECORD(WebsiteReplayModel, 0,
              MV_FIELD(id, "id", -1),
              MV_FIELD(websiteId, "website_id", -1),
              MV_FIELD(keyword, "keyword", -1),
              MV_FIELD(replay, "replay", -1),
              MV_FIELD(rtype, "rtype", -1),
              MV_FIELD(at, "at", -1),
              MV_FIELD(matchAll, "match_all", -1))
};

struct WebsiteVisitorModel
{
    static constexpr bool StrictJson = true; // every key of its own kind
    qint64 id = 0;
    qint64 webId = 0;
    QString fingerprint;
    QString ip;
    QString ua;
    QString url;
    QString title;
    qint64 at = 0;
    bool online = false;
    qint64 userId = 0; // the seat serving the visitor, 0 for none
    qint64 statue = 0;
    qint64 last = 0;
    QString tag;
    QString countryShort;
    QString countryLong;
    QString region;
    QString city;
    QString zipCode;
    QString timeZone;
    double latitude = 0.0;
    double longitude = 0.0;

    MV_RECORD(WebsiteVisitorModel, 112,
              MV_FIELD(id, "id", 0, Record::BoxRequired),
              MV_FIELD(webId, "web_id", 1, Record::BoxRequired),
              MV_FIELD(fingerprint, "fingerprint", 2, Record::BoxRequired),
              MV_FIELD(ip, "ip", 3, Record::BoxRequired),
              MV_FIELD(ua, "ua", 4, Record::BoxRequired),
              MV_FIELD(url, "url", 5, Record::BoxRequired),
              MV_FIELD(title, "title", 6, Record::BoxRequired),
              MV_FIELD(at, "at", 7, Record::BoxRequired),
              MV_FIELD(online, "online", 8),
              MV_FIELD(userId, "user_id", 9),
              MV_FIELD(statue, "statue", 10),
              MV_FIELD(last, "last", 11),
              MV_FIELD(tag, "tag", 12),
              MV_FIELD(countryShort, "country_short", 13),
              MV_FIELD(countryLong, "country_long", 14),
              MV_FIELD(region, "region", 15),
              MV_FIELD(city, "city", 16),
              MV_FIELD(zipCode, "zip_code", 17),
              MV_FIELD(timeZone, "time_zone", 18),
              MV_FIELD(latitude, "latitude", 19),
              MV_FIELD(longitude, "longitude", 20))
};

struct WebsiteVisitorMessageModel
{
    static constexpr bool StrictJson = true; // every key of its own kind
    qint64 id = 0;
    qint64 webId = 0;
    qint64 uid = 0; // the seat that sent it, 0 for none
    qint64 visitorId = 0;
    bool inout = false; // true: from the visitor
    QString message; // a kind word, "||" and the payload
    qint64 at = 0;

    MV_RECORD(WebsiteVisitorMessageModel, 113,
              MV_FIELD(id, "id", 0, Record::BoxRequired),
              MV_FIELD(webId, "web_id", 1, Record::BoxRequired),
              MV_FIELD(uid, "uid", 2, Record::BoxRequired),
              MV_FIELD(visitorId, "visitor_id", 3, Record::BoxRequired),
              MV_FIELD(inout, "inout", 4, Record::BoxRequired),
              MV_FIELD(message, "message", 5, Record::BoxRequired),
              MV_FIELD(at, "at", 6, Record::BoxRequired))
};

// The visitor counts of one site, worked out here from the stored visitors.
struct WebsiteCountModel
{
    qint64 online = 0;
    qint64 chatting = 0; // served by a seat
    qint64 watting = 0;  // waiting for a seat

    MV_RECORD(WebsiteCountModel, 114,
              MV_FIELD(online, "online", 0, Record::BoxRequired),
              MV_FIELD(chatting, "chatting", 1, Record::BoxRequired),
              MV_FIELD(watting, "watting", 2, Record::BoxRequired))
};
