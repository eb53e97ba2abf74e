// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "model/browser_model.h"
#include "model/proxy_model.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

// The liveness check of many devices' Facebook accounts, without a window: the devices and the
// proxy chosen, the counters of living and dead accounts that the runs add up, and the run
// itself. A run whose object is gone by the time its core is up checks nothing and only stops the
// core; once it checks, it outlives this object (its core must still be stopped) but no longer
// adds to the counters.
class BrowserFbLiveState : public QObject
{
    Q_OBJECT
public:
    explicit BrowserFbLiveState(QObject *parent = nullptr);
    ~BrowserFbLiveState() override;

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
        bool ended = false; // the page went while the core came up: nothing checked
    };
    // One run over the devices, through the proxy when one is given: a dead account is marked
    // blocked and a living one unblocked; progress follows each answer. Once the proxy is set up,
    // a run for which stillShown answers false ends there.
    static QCoro::Task<Outcome> check(QList<BrowserModel> devices, std::optional<ProxyModel> proxy,
                                      std::function<void(const Outcome &)> progress = {},
                                      std::function<bool()> stillShown = {});
    // A run over the devices and the proxy chosen now; its counts add to the counters as they
    // come, so that runs that overlap add up and none overwrites another's.
    QCoro::Task<Outcome> run();

    QList<BrowserModel> devices;
    std::optional<ProxyModel> proxy;
    int alive = 0;
    int dead = 0;

Q_SIGNALS:
    void countsChanged();

private:
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};
