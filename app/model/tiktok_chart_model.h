// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "record.h"
#include "select_model.h"

#include <QString>

// One TikTok account's figures of one day.
struct TiktokAccountInfoModel : SelectModel
{
    qint64 id = 0;
    qint64 uid = 0;
    QString name;
    qint64 following = 0;
    qint64 followers = 0;
    qint64 likes = 0;
    qint64 at = 0;

    MV_RECORD(TiktokAccountInfoModel, 0,
              MV_FIELD(id, "id", -1, Record::Required),
              MV_FIELD(uid, "uid", -1, Record::Required),
              MV_FIELD(name, "name", -1, Record::Required),
              MV_FIELD(following, "following", -1, Record::Required),
              MV_FIELD(followers, "followers", -1, Record::Required),
              MV_FIELD(likes, "likes", -1, Record::Required),
              MV_FIELD(at, "at", -1, Record::Required))
};

// One TikTok video's figures of one day.
struct TiktokAccountVideoInfoModel : SelectModel
{
    qint64 id = 0;
    qint64 uid = 0;
    QString name;
    QString url;
    qint64 plays = 0;
    qint64 like = 0;
    qint64 comment = 0;
    qint64 collect = 0;
    qint64 at = 0;

    MV_RECORD(TiktokAccountVideoInfoModel, 0,
              MV_FIELD(id, "id", -1, Record::Required),
              MV_FIELD(uid, "uid", -1, Record::Required),
              MV_FIELD(name, "name", -1, Record::Required),
              MV_FIELD(url, "url", -1, Record::Required),
              MV_FIELD(plays, "plays", -1, Record::Required),
              MV_FIELD(like, "like", -1, Record::Required),
              MV_FIELD(comment, "comment", -1, Record::Required),
              MV_FIELD(collect, "collect", -1, Record::Required),
              MV_FIELD(at, "at", -1, Record::Required))
};
