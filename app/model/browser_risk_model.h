// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "record.h"
#include "select_model.h"

#include <QString>

// One action of a browser device that its risk limits blocked.
struct BrowserRiskBlockModel : SelectModel
{
    qint64 id = 0;
    qint64 uid = 0;
    qint64 bid = 0; // the browser device
    qint64 tid = 0; // the task
    QString action;
    QString reson; // the reason; the key is spelled so on the wire
    qint64 createAt = 0;

    MV_RECORD(BrowserRiskBlockModel, 0,
              MV_FIELD(id, "id", -1),
              MV_FIELD(uid, "uid", -1),
              MV_FIELD(bid, "bid", -1),
              MV_FIELD(tid, "tid", -1),
              MV_FIELD(action, "action", -1),
              MV_FIELD(reson, "reson", -1),
              MV_FIELD(createAt, "create_at", -1))
};

// The risk limits of one browser device: per kind of action, the most runs a day and the least
// seconds between two runs. A new record, and a key missing or null in the JSON it is read from,
// hold the values below.
struct BrowserRiskConfigModel
{
    qint64 search = 3, searchDuring = 300;
    qint64 send = 2, sendDuring = 10800;
    qint64 groupQuery = 3, groupQueryDuring = 3600;
    qint64 thumbQuery = 5, thumbQueryDuring = 3600;
    qint64 comment = 2, commentDuring = 7200;
    qint64 commentQuery = 5, commentQueryDuring = 3600;
    qint64 publish = 1, publishDuring = 86400;
    qint64 thumb = 3, thumbDuring = 3600;
    qint64 follow = 2, followDuring = 3600;
    qint64 followQuery = 5, followQueryDuring = 3600;
    qint64 collect = 3, collectDuring = 3600;
    qint64 vote = 3, voteDuring = 3600;
    qint64 homeQuery = 500, homeQueryDuring = 15;

    MV_RECORD(BrowserRiskConfigModel, 0,
              MV_FIELD(search, "search", -1), MV_FIELD(searchDuring, "search_during", -1),
              MV_FIELD(send, "send", -1), MV_FIELD(sendDuring, "send_during", -1),
              MV_FIELD(groupQuery, "group_query", -1), MV_FIELD(groupQueryDuring, "group_query_during", -1),
              MV_FIELD(thumbQuery, "thumb_query", -1), MV_FIELD(thumbQueryDuring, "thumb_query_during", -1),
              MV_FIELD(comment, "comment", -1), MV_FIELD(commentDuring, "comment_during", -1),
              MV_FIELD(commentQuery, "comment_query", -1), MV_FIELD(commentQueryDuring, "comment_query_during", -1),
              MV_FIELD(publish, "publish", -1), MV_FIELD(publishDuring, "publish_during", -1),
              MV_FIELD(thumb, "thumb", -1), MV_FIELD(thumbDuring, "thumb_during", -1),
              MV_FIELD(follow, "follow", -1), MV_FIELD(followDuring, "follow_during", -1),
              MV_FIELD(followQuery, "follow_query", -1), MV_FIELD(followQueryDuring, "follow_query_during", -1),
              MV_FIELD(collect, "collect", -1), MV_FIELD(collectDuring, "collect_during", -1),
              MV_FIELD(vote, "vote", -1), MV_FIELD(voteDuring, "vote_during", -1),
              MV_FIELD(homeQuery, "home_query", -1), MV_FIELD(homeQueryDuring, "home_query_during", -1))
};
