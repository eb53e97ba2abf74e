// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "model/facebook_asset_model.h"
#include "model/select_model.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>

// A row of the recent posts: the post and its tick.
struct LastPostRow : SelectModel
{
    PostsModel post;

    bool operator==(const LastPostRow &other) const { return post.id == other.post.id; }
};

// The recent posts the Facebook accounts' screen lists, without a widget: one post per device,
// the first the back-end lists for it, cut to the page asked for.
namespace LastPosts {

struct Page
{
    bool ok = false;
    QString msg; // why the read failed
    QList<LastPostRow> rows;
    int total = 0; // the posts kept, over every page
};

// Reads the posts (an answer `cacheAge` seconds old serves) and keeps the page `page` (from 1)
// of `pageSize` rows.
QCoro::Task<Page> fetch(int page, int pageSize, int cacheAge);

} // namespace LastPosts
