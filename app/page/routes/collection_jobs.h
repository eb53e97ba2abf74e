// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QList>
#include <QString>

// The collection-job screens, reached both below a browser device (`/browser/:id/<segment>`) and,
// without a device, below the batch-control hub of their platform (`/betch/<hub>/<segment>`). The
// rows are read from the collection kinds (`Collect::kinds()`): a kind's route page, segment, hub
// and key there are values of its row.
struct CollectionJob
{
    QString segment;
    QString screen;
    QString hub;          // the batch-control platform it stands under; empty: only below a device
    bool onDevice = true; // also below a browser device
    QString hubKey{};     // its key below the hub; empty: not keyed there
};

const QList<CollectionJob> &collectionJobs();
