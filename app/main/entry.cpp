// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "main/start_up.h"

#include <host.h>

#include <QTimer>

// The library's one entry point. It returns at once; the start runs on the event loop.
extern "C" Q_DECL_EXPORT int morvane_app_main(MvHost *host)
{
    if (!host || host->abiVersion != MV_HOST_ABI || !host->view || !host->registry)
        return 2;
    QTimer::singleShot(0, [host] { startUp(host); });
    return 0;
}
