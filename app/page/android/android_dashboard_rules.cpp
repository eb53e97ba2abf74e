// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "android_dashboard_rules.h"

AndroidDashboardView AndroidDashboardView::of(const std::optional<AndroidModel> &phone, qint64 waiting)
{
    AndroidDashboardView v;
    if (!phone)
        return v;
    v.placeholder = false;
    const bool inBox = phone->managerId != 0;
    v.cameraMenu = inBox && !phone->mip.isEmpty();
    v.startStop = inBox;
    v.stopButton = phone->isOnline;
    v.managerIcon = inBox;
    v.delayChip = phone->proxyId != 0;
    v.chip = AndroidExt::dashboardDelayChip(phone->proxyDelay);
    v.delayText = QStringLiteral("%1 ms").arg(phone->proxyDelay);
    v.boxAddress = !phone->mip.isEmpty();
    v.wifiGreen = phone->isOnline;
    v.switchOn = phone->taskRun;
    v.waitingRed = waiting != 0;
    v.badge = phone->mnum != 0 ? QString::number(phone->mnum) : QString();
    v.phoneIcon = !inBox;
    return v;
}

QString androidProxyText(const std::optional<ProxyModel> &proxy)
{
    return proxy ? QStringLiteral("%1-%2").arg(proxy->id).arg(proxy->name) : QStringLiteral("-");
}
