// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "model/browser_model.h"
#include "model/proxy_model.h"

#include <QWidget>

#include <QCoro/QCoroTask>

#include <optional>

class PickerField;
class QLabel;
class QToolButton;

// Checks whether the Facebook accounts of many devices still exist, optionally through one proxy of
// the pool, and marks the dead ones blocked (and the living ones unblocked).
class BrowserFbLiveCheck : public QWidget
{
    Q_OBJECT
public:
    explicit BrowserFbLiveCheck(QWidget *parent = nullptr);

    // The account id a device is checked with: the numeric profile address, else the first field
    // of its login line; "" when there is none.
    static QString accountId(const BrowserModel &device);

    struct Outcome
    {
        bool proxyFailed = false;
        int alive = 0;
        int dead = 0;
        int skipped = 0;     // no account id, or the check itself failed
        int controlPort = 0; // of the throw-away core, 0 without a proxy
        bool coreStopped = false;
    };
    // One run; the counters of the page add up the runs.
    static QCoro::Task<Outcome> check(QList<BrowserModel> devices, std::optional<ProxyModel> proxy,
                                      std::function<void(const Outcome &)> progress = {});
    QCoro::Task<> submit();

    QList<BrowserModel> devices;
    std::optional<ProxyModel> proxy;
    int alive = 0;
    int dead = 0;
    PickerField *deviceField = nullptr;
    PickerField *proxyField = nullptr;
    QToolButton *submitButton = nullptr;
    QLabel *counters = nullptr;

    void redraw();
};
