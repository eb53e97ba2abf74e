// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "wa_home_state.h"

#include "api/bus_api_wa.h"
#include "model/record_json_text.h"
#include "model/wa_message_send.h"

#include <generated/l10n.h>

WaHomeState::WaHomeState(qint64 accountId, QObject *parent)
    : QObject(parent)
    , m_id(accountId)
{
}

WaHomeState::~WaHomeState() = default;

QCoro::Task<> WaHomeState::loadNumbers(int cacheAge)
{
    const std::weak_ptr<int> alive = m_alive;
    const ApiPage<WaNumber> answer = co_await BusApi::apiWaNumberList(m_id, cacheAge);
    if (!alive.expired() && answer.ok)
        m_numbers = answer.list;
}

QCoro::Task<> WaHomeState::loadTemplates(int cacheAge)
{
    const std::weak_ptr<int> alive = m_alive;
    const ApiPage<WaTemplate> answer = co_await BusApi::apiWaTemplateList(m_id, cacheAge);
    if (alive.expired() || !answer.ok)
        co_return;
    m_templates.clear();
    for (const WaTemplate &t : answer.list)
        if (t.status == QLatin1String("APPROVED"))
            m_templates << t;
}

QByteArray WaHomeState::keyOf(const WaSendRequest &request)
{
    return Record::toJsonText(request);
}

std::variant<WaHomeState::Batch, WaHomeState::Refusal> WaHomeState::check(const std::optional<WaNumber> &number,
                                                                          const std::optional<WaTemplate> &templ,
                                                                          const WaTemplateFill &fill,
                                                                          const QString &typed) const
{
    const WaRecipients to = parseWaRecipients(typed);
    if (!number || !templ || (to.numbers.isEmpty() && to.refused.isEmpty()))
        return Refusal{S::pifm(), false};
    if (to.numbers.isEmpty())
        return Refusal{S::waRecvRefused(to.refused.join(QStringLiteral(", "))), false};
    // The provider refuses a template whose variable is empty: it is said before anything goes.
    const QList<int> empty = fill.emptyBodyVariables();
    if (!empty.isEmpty()) {
        QStringList marks;
        for (int k : empty)
            marks << QStringLiteral("{{%1}}").arg(k);
        return Refusal{S::waEmptyVars(marks.join(QStringLiteral(", "))), true};
    }
    Batch batch{waSendRequest(QString::number(number->from), to.numbers, fill.message(*templ)), int(to.numbers.size()),
                to.refused};
    // The same batch twice would reach every customer twice.
    if (m_inflight.contains(keyOf(batch.request)))
        return Refusal{S::waSendBusy(), true};
    return batch;
}

QCoro::Task<ApiResult> WaHomeState::send(Batch batch)
{
    const std::weak_ptr<int> alive = m_alive;
    const QByteArray key = keyOf(batch.request);
    m_inflight << key;
    m_inflightNumbers += batch.count;
    Q_EMIT sendingChanged();
    const ApiResult answer = co_await BusApi::apiWaTemplateSend(batch.request, m_id);
    if (alive.expired())
        co_return answer;
    m_inflight.removeOne(key);
    m_inflightNumbers -= batch.count;
    Q_EMIT sendingChanged();
    co_return answer;
}

QCoro::Task<ApiResult> WaHomeState::removeAccount(qint64 accountId)
{
    return BusApi::apiWaAccountDel(accountId);
}
