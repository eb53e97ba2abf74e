// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "browser_task.h"

#include "toasts.h"

#include "util/log/logger.h"

#include <QPointer>

namespace Tools {
namespace {

BrowserTaskRoute &route()
{
    static BrowserTaskRoute r;
    return r;
}

} // namespace

void setBrowserTaskRoute(BrowserTaskRoute r)
{
    route() = std::move(r);
}

QCoro::Task<> goBrowserAddTask(QWidget *element, QString command, int deviceId, QString settings)
{
    const BrowserTaskRoute r = route();
    if (!r.lookup || !r.open) {
        logger().error(QStringLiteral("task creation for %1 is not available").arg(command));
        co_return;
    }
    QPointer<QWidget> screen = element;
    showLoading({.context = element});
    const TaskKindAnswer answer = co_await r.lookup(command, 10);
    dismissLoading();
    if (!screen)
        co_return;
    if (answer.ok)
        r.open(screen, answer.kind, deviceId, settings);
    else
        showFailToast(answer.message, {.context = screen});
}

} // namespace Tools
