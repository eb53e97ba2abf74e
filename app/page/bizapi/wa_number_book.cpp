// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "wa_number_book.h"

#include "api/bus_api_wa.h"
#include "util/store/settings.h"
#include "websocket/sync.h"

namespace WaapiPhone {

std::optional<qint64> digits(const QString &text)
{
    QStringView shown = QStringView(text).trimmed();
    if (shown.startsWith(u'+'))
        shown = shown.mid(1);
    // A phone number in international form has at most 15 digits.
    if (shown.isEmpty() || shown.size() > 15)
        return std::nullopt;
    for (const QChar c : shown)
        if (c < u'0' || c > u'9')
            return std::nullopt;
    const qint64 number = shown.toLongLong();
    if (number <= 0)
        return std::nullopt;
    return number;
}

} // namespace WaapiPhone

WaNumberBook::WaNumberBook(qint64 accountId)
    : m_account(accountId)
{
}

WaNumberBook::~WaNumberBook() = default;

QCoro::Task<PageAnswer<WaNumber>> WaNumberBook::fetch() const
{
    const ApiPage<WaNumber> answer = co_await BusApi::apiWaNumberList(m_account, 0);
    co_return PageAnswer<WaNumber>{answer.ok, answer.msg, answer.list, int(answer.list.size())};
}

QCoro::Task<ApiResult> WaNumberBook::remove(qint64 numberId)
{
    const std::weak_ptr<int> alive = m_alive;
    const ApiResult answer = co_await BusApi::apiWaNumberDel(numberId);
    // The inbox lists the stored numbers of every account: the deleted one leaves them too.
    if (answer.ok && !alive.expired())
        Sync::syncWsBusinessApiData(0);
    co_return answer;
}

WaNumberDraft::WaNumberDraft(qint64 accountId)
    : m_account(accountId)
{
}

WaNumberDraft::~WaNumberDraft() = default;

std::optional<WaNumber> WaNumberDraft::record(const QString &typed) const
{
    const std::optional<qint64> number = WaapiPhone::digits(typed);
    if (!number)
        return std::nullopt;
    WaNumber sent;
    sent.uid = Settings::isOpen() ? Settings::userId() : 0;
    sent.waId = m_account;
    sent.from = *number;
    return sent;
}

QCoro::Task<ApiResult> WaNumberDraft::send(WaNumber sent)
{
    const std::weak_ptr<int> alive = m_alive;
    m_sending = true;
    const ApiResult answer = co_await BusApi::apiWaNumberAdd(sent);
    if (alive.expired())
        co_return answer;
    m_sending = false;
    if (answer.ok)
        Sync::syncWsBusinessApiData(0);
    co_return answer;
}
