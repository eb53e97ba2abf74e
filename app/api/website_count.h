// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "model/website_model.h"

#include <QList>
#include <QtGlobal>

namespace Sync {

// The counts of a site's visitors, listed by these ids, each id with the last record of that id
// among the records (a list of thousands is counted on a worker: it touches nothing else).
WebsiteCountModel countOf(const QList<qint64> &ids, const QList<WebsiteVisitorModel> &records);
// Stores the counts of a site under `websiteVistorCount:<site id>`, unless they are unchanged.
void putCount(qint64 siteId, const WebsiteCountModel &count);

// Recounts the visitors of one site from the stored visitors listed under `webVisitor:<site id>`
// and stores the counts under `websiteVistorCount:<site id>`.
void countWebsite(qint64 siteId);

} // namespace Sync
