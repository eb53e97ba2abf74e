// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "balance_list_state.h"

#include "api/api_keys.h"
#include "api/bus_api_balance.h"
#include "util/text/time_format.h"

#include <generated/l10n.h>

#include <QDateTime>

namespace BalanceFilters {

const QList<Choice> &directions()
{
    static const QList<Choice> list = {{&S::a23}, {&S::a24}, {&S::a25}};
    return list;
}

const QList<Choice> &categories()
{
    static const QList<Choice> list = {{&S::a26}, {&S::a27}, {&S::a28}, {&S::a29}, {&S::a30}};
    return list;
}

const QList<Choice> &states()
{
    static const QList<Choice> list = {{&S::a31}, {&S::a32}, {&S::a33}, {&S::a34}, {&S::a35}};
    return list;
}

qint64 boundOf(const QString &text)
{
    const QString trimmed = text.trimmed();
    for (const QString &format : {QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"), QStringLiteral("yyyy-MM-dd HH:mm:ss")}) {
        const QDateTime at = QDateTime::fromString(trimmed, format);
        if (at.isValid())
            return at.toMSecsSinceEpoch() / 1000;
    }
    return 0;
}

} // namespace BalanceFilters

namespace {

constexpr qint64 YearSeconds = 31536000;
constexpr qint64 DaySeconds = 86400;

} // namespace

BalanceListState::BalanceListState(qint64 now, QObject *parent)
    : QObject(parent)
    , m_company(ApiKeys::company.find().value_or(CompanyModel{}))
    , m_from(Tools::timestampToStr(now - YearSeconds))
    , m_to(Tools::timestampToStr(now + DaySeconds))
{
}

BalanceListState::~BalanceListState() = default;

BalanceListState::Query BalanceListState::query() const
{
    return Query{BalanceFilters::codeOf(m_direction), BalanceFilters::codeOf(m_category),
                 BalanceFilters::codeOf(m_statue), BalanceFilters::boundOf(m_from), BalanceFilters::boundOf(m_to)};
}

QCoro::Task<ApiPage<BalanceModel>> BalanceListState::fetch(int page)
{
    const std::weak_ptr<int> alive = m_alive;
    const int ticket = ++m_fetches;
    const Query q = query();
    const BusApi::BalancePage answer = co_await BusApi::apiBalanceList(q.io, q.cate, q.statue, q.start, q.end, page);
    // Only the latest load's sum is shown, as only its rows are.
    if (!alive.expired() && answer.ok && ticket == m_fetches) {
        m_sum = answer.sum;
        Q_EMIT totalsChanged();
    }
    co_return ApiPage<BalanceModel>{answer.ok, answer.msg, answer.total, answer.list};
}

QString BalanceListState::totals() const
{
    return S::balance() + QStringLiteral(" : ") + dollars(m_company.balance) + QStringLiteral("    ") + S::a39()
           + QStringLiteral(" : ") + dollars(m_sum);
}

QString BalanceListState::dollars(double amount)
{
    return QStringLiteral("$ ") + QString::number(amount, 'f', 2);
}

QDate BalanceListState::pickerStart(const QString &text, QDate today)
{
    const qint64 shown = BalanceFilters::boundOf(text);
    return shown > 0 ? QDateTime::fromSecsSinceEpoch(shown).date() : today;
}

QString BalanceListState::pickedText(QDate day)
{
    return day.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(" 00:00:00.000");
}
