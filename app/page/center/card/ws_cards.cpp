// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "ws_cards.h"

#include "api/wa_link_api.h"
#include "kit/list/list_fetch.h"

#include <generated/l10n.h>

namespace WsCards {
namespace {

// Checks typed card texts and passes the card calls on to WsCardApi. cardOf refuses empty fields
// first, then has cardNumber turn the number into an integer, and its result is what save expects.
// Nothing is kept between calls.
std::optional<qint64> cardNumber(QString text)
{
    text = text.trimmed();
    if (text.startsWith(QLatin1Char('+')))
        text.remove(0, 1);
    // 18 digits always fit a qint64, whose maximum has 19, so the conversion below cannot
    // overflow.
    if (text.isEmpty() || text.size() > 18)
        return std::nullopt;
    // Compares with ASCII digits, as isDigit would also accept those of other scripts; "+49 170"
    // fails on its inner blank.
    for (const QChar c : std::as_const(text))
        if (c.unicode() < '0' || c.unicode() > '9')
            return std::nullopt;
    return text.toLongLong();
}

} // namespace

std::variant<WhatsappCardModel, QString> cardOf(const std::optional<WhatsappCardModel> &changed, const QString &org,
                                                const QString &nickname, const QString &number)
{
    // Texts are not trimmed here: a number of blanks only passes this test and is refused by
    // cardNumber.
    if (org.isEmpty() || nickname.isEmpty() || number.isEmpty())
        return S::pifm();
    const std::optional<qint64> digits = cardNumber(number);
    if (!digits)
        return S::phoneFormat();
    // A copy: the list keeps the stored values until it reads the cards again.
    WhatsappCardModel card = changed.value_or(WhatsappCardModel{});
    // Only the typed fields are overwritten; a changed card keeps its id, which tells whose record
    // it is.
    card.org = org;
    card.nickname = nickname;
    card.number = *digits;
    return card;
}

QCoro::Task<PageAnswer<WhatsappCardModel>> fetch(int page, int rows)
{
    co_return ListFetch::answer(co_await WsCardApi::apiWsCardList(page, rows));
}

QCoro::Task<ApiResult> save(WhatsappCardModel card, bool adding)
{
    return adding ? WsCardApi::apiWsCardAdd(std::move(card)) : WsCardApi::apiWsCardMod(std::move(card));
}

QCoro::Task<ApiResult> remove(QList<qint64> ids)
{
    return WsCardApi::apiWsCardDel(std::move(ids));
}

} // namespace WsCards
