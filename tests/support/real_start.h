// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "kit/toast/toast_slot.h"
#include "main/start_up.h"
#include "store_fixture.h"
#include "wait.h"

#include <QString>
#include <QWidget>

#include <memory>

// What the tests that run the real start-up share, beside AppFixture, which keeps the hosts it
// found.
namespace MvTest {

// The services a start-up reaches.
inline constexpr const char *StartHosts[] = {"MV_DIRECT_HOST", "MV_API_HOST", "MV_GEO_HOST"};

// Points them at the test's stand-in.
inline void pointHostsAt(const QString &base)
{
    for (const char *host : StartHosts)
        qputenv(host, base.toUtf8());
}

inline void unsetHosts()
{
    for (const char *host : StartHosts)
        qunsetenv(host);
}

// Ends an application the test started as a quit does: the shut-down, the exit it asked for, the
// toasts, the window, the store and the hosts.
inline void endStart(std::unique_ptr<QWidget> &view)
{
    shutDown();
    clearApplicationExit();
    ToastSlot::instance().resetForTest();
    view.reset();
    closeStore();
    unsetHosts();
}

} // namespace MvTest
