// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "api/android_api.h"
#include "model/android_app_model.h"
#include "model/android_model.h"
#include "model/proxy_model.h"

#include <optional>

// The per-app proxy screen without its window: the screen's copy of the phone, its apps with their
// switches, the target proxy and the pre-proxies, and the body Save sends. The pool look-up only
// fills what is shown: Save sends the ids of the copy, which change only when the operator picks,
// so a failed or short look-up never erases the phone's proxy.
struct AndroidProxyState
{
    AndroidModel phone;
    QList<AndroidAppModel> apps; // `proxy` is the row's switch
    std::optional<ProxyModel> target;
    QList<ProxyModel> pres;

    // The pre-proxy ids of the record: each piece of `pre_proxy_id` parsed (0 when not a number).
    static QList<qint64> preIds(const QString &preProxyId);
    // The apps sorted by name in code-unit order.
    void setApps(QList<AndroidAppModel> list);
    // Fills target and pre-proxies from the pool; a target not in the pool leaves the target.
    void applyPool(const QList<ProxyModel> &pool);
    void setTarget(std::optional<ProxyModel> proxy);
    void setPres(QList<ProxyModel> list);
    void toggle(qsizetype row);

    DeviceApi::ProxyApps body() const;
};
