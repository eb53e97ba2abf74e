// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "model/browser_model.h"
#include "model/proxy_model.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QObject>

// The proxies of many devices in one step, without a window: the devices, the target proxies
// dealt out in turn and the pre-proxy chain the same for all. An assignment under way goes to its
// end when this object is deleted; the object is then no longer told.
class BrowserProxyBetchState : public QObject
{
    Q_OBJECT
public:
    explicit BrowserProxyBetchState(QObject *parent = nullptr);
    ~BrowserProxyBetchState() override;

    struct Outcome
    {
        bool ran = false;
        int ok = 0;
        int failed = 0; // refused saves and devices gone from the box
    };
    static QCoro::Task<Outcome> assign(QList<BrowserModel> devices, QList<ProxyModel> targets, QList<ProxyModel> pre);
    // The assignment of what is chosen now.
    QCoro::Task<Outcome> run();

    QList<BrowserModel> devices;
    QList<ProxyModel> targets;
    QList<ProxyModel> pre;
};
