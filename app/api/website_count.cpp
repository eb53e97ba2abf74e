// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "website_count.h"

#include "model/topic.h"
#include "model/website_model.h"
#include "util/store/boxes.h"
#include "util/store/settings.h"

#include <QHash>

namespace Sync {

namespace {

void add(WebsiteCountModel &count, const WebsiteVisitorModel &visitor)
{
    if (!visitor.online)
        return;
    ++count.online;
    if (visitor.userId != 0)
        ++count.chatting;
    else if (visitor.statue == 0)
        ++count.watting;
}

} // namespace

WebsiteCountModel countOf(const QList<qint64> &ids, const QList<WebsiteVisitorModel> &records)
{
    QHash<qint64, qsizetype> last;
    last.reserve(records.size());
    for (qsizetype i = 0; i < records.size(); ++i)
        last.insert(records.at(i).id, i);
    WebsiteCountModel count;
    for (qint64 id : ids)
        if (const auto found = last.constFind(id); found != last.cend())
            add(count, records.at(*found));
    return count;
}

void countWebsite(qint64 siteId)
{
    WebsiteCountModel count;
    for (qint64 id : Settings::websiteVisitor(siteId).get())
        if (const std::optional<WebsiteVisitorModel> visitor = Boxes::websiteVisitors().find(id))
            add(count, *visitor);
    putCount(siteId, count);
}

void putCount(qint64 siteId, const WebsiteCountModel &count)
{
    // Unchanged counts are not written again: every screen that shows them would redraw.
    const QString key = Topic::websiteVistorCount(siteId);
    if (Settings::box().record<WebsiteCountModel>(key) != std::optional<WebsiteCountModel>(count))
        Settings::box().putRecord(key, count);
}

} // namespace Sync
