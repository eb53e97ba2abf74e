// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "website_count.h"

#include "model/topic.h"
#include "model/website_model.h"
#include "util/store/boxes.h"
#include "util/store/settings.h"

namespace Sync {

void countWebsite(qint64 siteId)
{
    WebsiteCountModel count;
    for (qint64 id : Settings::websiteVisitor(siteId).get()) {
        const std::optional<WebsiteVisitorModel> visitor = Boxes::websiteVisitors().find(id);
        if (!visitor || !visitor->online)
            continue;
        ++count.online;
        if (visitor->userId != 0)
            ++count.chatting;
        else if (visitor->statue == 0)
            ++count.watting;
    }
    // Unchanged counts are not written again: every screen that shows them would redraw.
    const QString key = Topic::websiteVistorCount(siteId);
    if (Settings::box().record<WebsiteCountModel>(key) != std::optional<WebsiteCountModel>(count))
        Settings::box().putRecord(key, count);
}

} // namespace Sync
