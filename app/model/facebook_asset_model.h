// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "record.h"
#include "select_model.h"

#include <QString>

// What the robots of the company's Facebook devices collected or published, as the back-end keeps
// it per device. `device_id` (`browser_id` for posts) names the browser device; `tag` is the label
// the operator gives a row. Only the group has a box form.

// The members every per-device row has. rowFields() gives them as JSON-only fields around the
// row's own: id, uid, device_id and name first, at and tag last; all are required but the tag.
struct FacebookDeviceRow
{
    qint64 id = 0;
    qint64 uid = 0;
    qint64 deviceId = 0;
    QString name;
    qint64 at = 0;
    QString tag;

    template<typename... Own>
    static constexpr auto rowFields(const Own &...own)
    {
        using Self = FacebookDeviceRow;
        return std::make_tuple(MV_FIELD(id, "id", -1, Record::Required),
                               MV_FIELD(uid, "uid", -1, Record::Required),
                               MV_FIELD(deviceId, "device_id", -1, Record::Required),
                               MV_FIELD(name, "name", -1, Record::Required),
                               own...,
                               MV_FIELD(at, "at", -1, Record::Required),
                               MV_FIELD(tag, "tag", -1));
    }

    bool operator==(const FacebookDeviceRow &) const = default;
};

struct FacebookGroupModel : FacebookDeviceRow
{
    QString groupId;
    QString avatar;

    MV_RECORD(FacebookGroupModel, 102,
              MV_FIELD(id, "id", 0, Record::Required),
              MV_FIELD(uid, "uid", 1, Record::Required),
              MV_FIELD(deviceId, "device_id", 2, Record::Required),
              MV_FIELD(name, "name", 3, Record::Required),
              MV_FIELD(groupId, "group_id", 4, Record::Required),
              MV_FIELD(avatar, "avatar", 5, Record::Required),
              MV_FIELD(at, "at", 6, Record::Required),
              MV_FIELD(tag, "tag", 7))
};

struct FacebookGroupChatModel : FacebookDeviceRow
{
    QString groupId;
    QString groupName;
    QString url; // the chat's path below the platform's web origin

    MV_RECORD(FacebookGroupChatModel, 0,
              FacebookDeviceRow::rowFields(MV_FIELD(groupId, "group_id", -1, Record::Required),
                                           MV_FIELD(groupName, "group_name", -1, Record::Required)),
              MV_FIELD(url, "url", -1, Record::Required))
};

struct FacebookPageModel : FacebookDeviceRow
{
    QString pageId;
    QString avatar;

    MV_RECORD(FacebookPageModel, 0,
              FacebookDeviceRow::rowFields(MV_FIELD(pageId, "page_id", -1, Record::Required),
                                           MV_FIELD(avatar, "avatar", -1, Record::Required)))
};

struct FacebookFriendModel : SelectModel, FacebookDeviceRow
{
    QString avatar;
    QString home; // the friend's profile address

    MV_RECORD(FacebookFriendModel, 0,
              FacebookDeviceRow::rowFields(MV_FIELD(avatar, "avatar", -1, Record::Required),
                                           MV_FIELD(home, "home", -1, Record::Required)))
};

// An enquiry one account received about a Marketplace listing.
struct FacebookMarketplaceModel
{
    qint64 id = 0;
    qint64 talkId = 0; // the Messenger conversation
    qint64 deviceId = 0;
    QString prodcut; // the listing's title; the key is spelled so on the wire
    QString link;
    QString userHome;
    qint64 at = 0;
    QString username;
    qint64 uid = 0;

    MV_RECORD(FacebookMarketplaceModel, 0,
              MV_FIELD(id, "id", -1, Record::Required),
              MV_FIELD(talkId, "talk_id", -1, Record::Required),
              MV_FIELD(deviceId, "device_id", -1, Record::Required),
              MV_FIELD(prodcut, "prodcut", -1, Record::Required),
              MV_FIELD(link, "link", -1, Record::Required),
              MV_FIELD(userHome, "user_home", -1, Record::Required),
              MV_FIELD(at, "at", -1, Record::Required),
              MV_FIELD(username, "username", -1),
              MV_FIELD(uid, "uid", -1))
};

// A post one account published.
struct PostsModel
{
    qint64 id = 0;
    qint64 uid = 0;
    qint64 browserId = 0;
    QString caption;
    QString resource; // the published post's address
    qint64 createAt = 0;
    qint64 target = 0;

    MV_RECORD(PostsModel, 0,
              MV_FIELD(id, "id", -1, Record::Required),
              MV_FIELD(uid, "uid", -1, Record::Required),
              MV_FIELD(browserId, "browser_id", -1, Record::Required),
              MV_FIELD(caption, "caption", -1, Record::Required),
              MV_FIELD(resource, "resource", -1, Record::Required),
              MV_FIELD(createAt, "create_at", -1, Record::Required),
              MV_FIELD(target, "target", -1))
};
