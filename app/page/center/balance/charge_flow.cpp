// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "charge_flow.h"

#include "api/bus_api_balance.h"
#include "util/log/logger.h"

#include <generated/l10n.h>

#include <QPointer>
#include <QTimer>

#include <cmath>

// Turns an amount into an order and follows it through its charge id. submit stores the id, and
// from then on the timer calls freshStatue, whose answers go to apply; cancelOrder sends its
// answer the same way, so apply alone decides when an order has ended. The timer runs from
// construction on, but a tick does nothing without an order, after its end or while a poll is
// under way. Each coroutine checks after its wait that the object still exists before it touches a
// member.
ChargeFlow::ChargeFlow(Hooks hooks, std::chrono::milliseconds interval, QObject *parent)
    : QObject(parent)
    , m_hooks(std::move(hooks))
    , m_timer(new QTimer(this))
{
    m_timer->setInterval(interval);
    connect(m_timer, &QTimer::timeout, this, [this] {
        if (m_chargeId != 0 && !m_ended && !m_polling)
            freshStatue();
    });
    m_timer->start();
}

ChargeFlow::State ChargeFlow::state() const
{
    // Id 0 stands for no order; Waiting needs an answer of 0 or 1 first, so a new order begins as
    // Watching.
    if (m_chargeId == 0)
        return State::Idle;
    return m_waiting ? State::Waiting : State::Watching;
}

QCoro::Task<> ChargeFlow::submit(QString amountText)
{
    bool number = false;
    const double amount = amountText.trimmed().toDouble(&number);
    if (!number)
        co_return;
    // "nan" and "inf" read as numbers too: only a finite amount above zero is an amount.
    if (!std::isfinite(amount) || amount <= 0) {
        if (m_hooks.refused)
            m_hooks.refused(S::amountPositive());
        co_return;
    }
    // The flow can be destroyed during the wait. This pointer lives in the coroutine's own frame,
    // so it can still be read then.
    const QPointer<ChargeFlow> self(this);
    const auto answer = co_await BusApi::apiPay(amount);
    if (!self)
        co_return;
    if (!answer.ok || !answer.value) {
        if (m_hooks.refused)
            m_hooks.refused(answer.msg);
        co_return;
    }
    // A new order replaces the one watched before.
    m_chargeId = answer.value->chargeId;
    // Both flags belong to the previous order; an m_ended left true would stop the timer's polls
    // and make apply drop every answer about the new one.
    m_waiting = false;
    m_ended = false;
    if (m_hooks.openPage)
        m_hooks.openPage(answer.value->payUrl);
    Q_EMIT changed();
}

QCoro::Task<> ChargeFlow::freshStatue()
{
    if (m_chargeId == 0 || m_polling)
        co_return;
    const QPointer<ChargeFlow> self(this);
    // submit may replace m_chargeId during the wait. If 41 is polled and 42 is ordered meanwhile,
    // the answer goes to apply as 41 and is dropped, and the next tick asks about 42.
    const qint64 id = m_chargeId;
    m_polling = true;
    const auto answer = co_await BusApi::apiChargeDetail(id);
    if (!self)
        co_return;
    // Cleared before the answer is looked at, so a failed poll does not block the next one.
    m_polling = false;
    if (answer.ok && answer.value)
        apply(id, answer.value->statue, false);
}

QCoro::Task<> ChargeFlow::cancelOrder()
{
    logger().info(QStringLiteral("cancel"));
    if (m_chargeId == 0)
        co_return;
    const QPointer<ChargeFlow> self(this);
    const qint64 id = m_chargeId;
    const auto answer = co_await BusApi::apiChargeCancel(id);
    if (!self)
        co_return;
    if (answer.ok && answer.value)
        apply(id, answer.value->statue, true);
}

void ChargeFlow::apply(qint64 chargeId, qint64 statue, bool cancelling)
{
    // An answer about an order no longer watched, or one already told, changes nothing.
    if (chargeId != m_chargeId || m_ended)
        return;
    if (statue == 0 || statue == 1) {
        m_waiting = true;
    } else {
        m_waiting = false;
        // Set before the hook runs, so an answer handled from inside it cannot tell the end twice.
        m_ended = true;
        // 2 is Paid even when the answer comes from a cancel; another value, such as 3, is
        // Cancelled from cancelOrder and Failed from a poll.
        const End end = statue == 2 ? End::Paid : cancelling ? End::Cancelled : End::Failed;
        if (m_hooks.ended)
            m_hooks.ended(end);
    }
    Q_EMIT changed();
}
