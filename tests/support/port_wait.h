// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QCoro/QCoroAbstractSocket>
#include <QCoro/QCoroTask>
#include <QCoro/QCoroTimer>
#include <QHostAddress>
#include <QTcpSocket>
#include <QTimer>

#include <chrono>

namespace MvTest {

// Waits until a program of ours takes connections on the loopback port (a helper started a moment
// ago, which a busy machine starts late), for the event, not a guess of how long it takes. The
// limit only guards against a hang.
inline QCoro::Task<> listening(int port)
{
    using namespace std::chrono_literals;
    const auto end = std::chrono::steady_clock::now() + 30s;
    while (std::chrono::steady_clock::now() < end) {
        QTcpSocket probe;
        probe.connectToHost(QHostAddress::LocalHost, quint16(port));
        if (co_await qCoro(probe).waitForConnected(1000ms)) {
            probe.abort();
            co_return;
        }
        QTimer pause;
        pause.setSingleShot(true);
        pause.start(100ms);
        co_await pause;
    }
}

} // namespace MvTest
