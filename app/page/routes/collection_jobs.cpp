// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "collection_jobs.h"

#include "kit/collect/collect_kind.h"

const QList<CollectionJob> &collectionJobs()
{
    static const QList<CollectionJob> jobs = [] {
        QList<CollectionJob> out;
        for (const Collect::CollectKind &kind : Collect::kinds()) {
            // A phone's kind stands below its hub only; without a hub it has no route of its own
            // (a phone's page opens it).
            const bool onDevice = !kind.isAndroid;
            if (!onDevice && kind.hub.isEmpty())
                continue;
            out.append({kind.routeSegment(), kind.shellScreen(), kind.hub, onDevice, kind.hubKey});
        }
        return out;
    }();
    return jobs;
}
