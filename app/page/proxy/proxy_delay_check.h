// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>

#include <chrono>
#include <functional>

// Measures the delay of proxies through a throw-away proxy core, one proxy at a time, and stores
// each delay in the settings box under `proxy:<id>`. Only one run at a time: the cores share one
// folder and one shell.
class ProxyDelayCheck
{
public:
    struct Options
    {
        // Before each health check, given the core's control port: one second by default.
        std::function<QCoro::Task<>(int controlPort)> pause;
        int healthChecks = 10;
        std::chrono::milliseconds requestTimeout{5000};
        // How long a core that took the stop request may take to end before it is killed.
        std::chrono::milliseconds stopGrace{3000};
    };

    ProxyDelayCheck();
    explicit ProxyDelayCheck(Options options);

    bool running() const { return m_running; }

    // False, and nothing started, when a run is already going.
    QCoro::Task<bool> run(QList<qint64> proxyIds);

private:
    QCoro::Task<> measure(qint64 proxyId, const QString &folder);

    Options m_options;
    bool m_running = false;
};
