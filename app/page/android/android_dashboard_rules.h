// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "android_ext.h"
#include "model/android_model.h"

#include <QString>

#include <optional>

// What one phone's record shows, enables and hides on its dashboard.
struct AndroidDashboardView
{
    bool placeholder = true;  // no record under the id
    bool cameraMenu = false;  // a container of a box: box address and managing computer known
    bool startStop = false;   // the start/stop button
    bool stopButton = false;  // online: red stop, else green start
    bool managerIcon = false; // the managing computer's status
    bool delayChip = false;   // with the proxy text
    AndroidExt::Chip chip = AndroidExt::Chip::Red;
    QString delayText; // "<n> ms"
    bool boxAddress = false;
    bool wifiGreen = false;
    bool switchOn = false; // task running
    bool waitingRed = false;
    QString badge;          // the seat number, or empty for the kind icon
    bool phoneIcon = false; // the kind icon is the phone (not the box) icon

    static AndroidDashboardView of(const std::optional<AndroidModel> &phone, qint64 waiting);
};

// The proxy text beside the delay chip: "<id>-<name>", or "-" while the proxy is not known.
QString androidProxyText(const std::optional<ProxyModel> &proxy);
