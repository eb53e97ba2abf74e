// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "main/start_up.h"
#include "util/store/key_store_keychain.h"
#include "util/store/secret_service.h"

#include <QTimer>
#include <host.h>

// Called by the runner on its loading thread, before the entry point. The start-up waits first for
// the box key, whose service takes a few milliseconds to open a session: the key's read is sent
// from here, while the window's thread still sets up fonts, and its crypto readied here too.
extern "C" Q_DECL_EXPORT void morvane_app_prepare()
{
    SecretService::prepare();
    KeychainKeyStore::openAhead();
}

// The library's entry point. It returns at once; the start runs on the event loop.
extern "C" Q_DECL_EXPORT int morvane_app_main(MvHost *host)
{
    if (!host || host->abiVersion != MV_HOST_ABI || !host->view || !host->registry)
        return 2;
    QTimer::singleShot(0, [host] { startUp(host); });
    return 0;
}
