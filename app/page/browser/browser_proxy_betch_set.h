// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "model/browser_model.h"
#include "model/proxy_model.h"

#include <QWidget>

#include <QCoro/QCoroTask>

class PickerField;
class QToolButton;

// Gives many browser devices their proxies in one step: target proxies dealt out in turn, the same
// pre-proxy chain for all.
class BrowserProxyBetchSet : public QWidget
{
    Q_OBJECT
public:
    explicit BrowserProxyBetchSet(QWidget *parent = nullptr);

    struct Outcome
    {
        bool ran = false;
        int ok = 0;
        int failed = 0; // refused saves and devices gone from the box
    };
    // The assignment; the page's toasts show its outcome while it is shown.
    static QCoro::Task<Outcome> assign(QList<BrowserModel> devices, QList<ProxyModel> targets, QList<ProxyModel> pre);
    QCoro::Task<> submit();

    QList<BrowserModel> devices;
    QList<ProxyModel> targets;
    QList<ProxyModel> pre;
    PickerField *deviceField = nullptr;
    PickerField *targetField = nullptr;
    PickerField *preField = nullptr;
    QToolButton *submitButton = nullptr;
};
