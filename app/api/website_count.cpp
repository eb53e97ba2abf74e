// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "website_count.h"

#include "model/topic.h"
#include "model/website_model.h"
#include "util/log/logger.h"
#include "util/store/boxes.h"
#include "util/store/settings.h"

#include <QHash>

#include <algorithm>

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
    const Settings::Key<QList<qint64>> visitors = Settings::websiteVisitor(siteId);
    const QVariant stored = Settings::box().get(visitors.name());
    const auto readable = [](const QVariant &list) {
        if (list.typeId() != QMetaType::QVariantList)
            return false;
        const QVariantList items = list.toList();
        return std::all_of(items.cbegin(), items.cend(),
                           [](const QVariant &item) { return Settings::Stored<qint64>::from(item).has_value(); });
    };
    if (stored.isValid() && !readable(stored)) {
        // A list that is not whole numbers lists no visitor: it starts again empty.
        logger().warning(QStringLiteral("visitors of site %1: the stored list is unreadable; emptied").arg(siteId));
        visitors.set({});
        putCount(siteId, count);
        return;
    }
    for (qint64 id : visitors.get())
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
