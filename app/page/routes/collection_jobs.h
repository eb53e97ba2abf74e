// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QList>

// The collection-job screens, reached both below a browser device (`/browser/:id/<segment>`) and,
// without a device, below the batch-control hub of their platform (`/betch/<hub>/<segment>`).
struct CollectionJob
{
    const char *segment;
    const char *screen;
    const char *hub;       // the batch-control platform it stands under; null: only below a device
    bool onDevice = true;         // also below a browser device
    const char *hubKey = nullptr; // its key below the hub; null: not keyed there
};

const QList<CollectionJob> &collectionJobs();
