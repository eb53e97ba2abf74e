// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "facebook_last_posts.h"

#include "api/bus_api_facebook.h"

#include <QSet>

namespace LastPosts {

QCoro::Task<Page> fetch(int page, int pageSize, int cacheAge)
{
    const ApiValue<QList<PostsModel>> answer = co_await BusApi::apiFacebookPosts(cacheAge);
    Page out{answer.ok, answer.msg, {}, 0};
    if (!answer.ok)
        co_return out;
    QSet<qint64> seen;
    QList<LastPostRow> kept;
    for (const PostsModel &post : answer.value)
        if (!seen.contains(post.browserId)) {
            seen.insert(post.browserId);
            LastPostRow row;
            row.post = post;
            kept << row;
        }
    out.total = int(kept.size());
    const qsizetype first = qsizetype(qMax(page, 1) - 1) * pageSize;
    out.rows = first < kept.size() ? kept.mid(first, pageSize) : QList<LastPostRow>{};
    co_return out;
}

} // namespace LastPosts
