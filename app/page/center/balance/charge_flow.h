// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>

#include <chrono>
#include <functional>

class QTimer;

// The online recharge's order watch: a sent amount becomes an order whose payment page opens in
// the browser, and the order is polled until it ends. One poll is under way at a time, and an order
// that ends (paid, failed or cancelled) is told once and no longer polled.
class ChargeFlow : public QObject
{
    Q_OBJECT
public:
    enum class State { Idle, Watching, Waiting };
    // How an order ended, as told to the operator.
    enum class End { None, Paid, Failed, Cancelled };

    struct Hooks
    {
        std::function<void(const QString &)> openPage;  // the payment page
        std::function<void(End)> ended;                 // an order's end, once
        std::function<void(const QString &)> refused;   // a failure or a refused amount
    };

    explicit ChargeFlow(Hooks hooks, std::chrono::milliseconds interval = std::chrono::seconds(6),
                        QObject *parent = nullptr);

    State state() const;
    qint64 chargeId() const { return m_chargeId; }
    bool waiting() const { return m_waiting; }
    bool pollInFlight() const { return m_polling; }
    QTimer *timer() const { return m_timer; }

    // Reads the amount; text that is not a number sends nothing and tells nothing, an amount of 0
    // or less is refused.
    QCoro::Task<> submit(QString amountText);
    QCoro::Task<> freshStatue();
    QCoro::Task<> cancelOrder();

Q_SIGNALS:
    void changed();

private:
    void apply(qint64 chargeId, qint64 statue, bool cancelling);

    Hooks m_hooks;
    QTimer *m_timer;
    qint64 m_chargeId = 0;
    bool m_waiting = false;
    bool m_polling = false;
    bool m_ended = false;
};
