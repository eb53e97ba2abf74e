// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "wa_links.h"

#include "api/wa_link_api.h"
#include "kit/list/list_fetch.h"
#include "model/country_model.h"
#include "util/config/deployment.h"
#include "util/store/boxes.h"
#include "util/store/settings.h"

#include <generated/l10n.h>

#include <QLocale>

#include <algorithm>

namespace WaLinks {
namespace {

// Whole numbers as typed: digits only. An empty text is 0 where `emptyIsZero`; anything else is
// refused.
std::optional<qint64> digitsOf(QString text, bool emptyIsZero)
{
    text = text.trimmed();
    if (text.isEmpty())
        return emptyIsZero ? std::optional<qint64>(0) : std::nullopt;
    if (text.size() > 18)
        return std::nullopt;
    for (const QChar c : std::as_const(text))
        if (!c.isDigit() || c.unicode() > 0x7F)
            return std::nullopt;
    return text.toLongLong();
}

DialCountry countryOfCode(qint64 code)
{
    const QString dial = QStringLiteral("+") + QString::number(code);
    for (const DialCountry &c : DialCodes::all())
        if (c.dialCode == dial)
            return c;
    return {};
}

DialCountry startCountry()
{
    DialCountry c = DialCodes::find(Settings::countryCode.get());
    if (!c.isValid()) {
        const QString locale = QLocale::system().name();
        c = DialCodes::find(locale.mid(locale.lastIndexOf(QLatin1Char('_')) + 1));
    }
    return c.isValid() ? c : DialCodes::all().value(0);
}

} // namespace

QString address()
{
    return Deployment::current().webHost + QStringLiteral("/wa/") + QString::number(Settings::phone.get());
}

QString numberText(const WaLinkModel &entry)
{
    return QStringLiteral("+") + QString::number(entry.countryCode) + QString::number(entry.number);
}

QString flagCountry(const WaLinkModel &entry)
{
    QList<CountryModel> countries = Boxes::countries().all();
    std::stable_sort(countries.begin(), countries.end(),
                     [](const CountryModel &a, const CountryModel &b) { return a.code > b.code; });
    const QString code = QString::number(entry.countryCode);
    for (const CountryModel &c : std::as_const(countries))
        if (c.code > 0 && code.startsWith(QString::number(c.code)))
            return c.codeEn;
    return {};
}

DialCountry countryOf(const std::optional<WaLinkModel> &entry)
{
    if (entry) {
        const DialCountry own = countryOfCode(entry->countryCode);
        if (own.isValid())
            return own;
    }
    return startCountry();
}

std::variant<WaLinkModel, QString> entryOf(const std::optional<WaLinkModel> &changed, const Typed &typed)
{
    if (typed.number.trimmed().isEmpty() || typed.greet.isEmpty())
        return S::pifm();
    const std::optional<qint64> number = digitsOf(typed.number, false);
    if (!number || *number == 0)
        return S::phoneFormat();
    std::optional<qint64> count = 0;
    if (typed.count) {
        count = digitsOf(*typed.count, true);
        if (!count)
            return S::countInvalid();
    }
    WaLinkModel entry;
    entry.id = changed ? changed->id : 0;
    entry.count = *count;
    entry.number = *number;
    entry.countryCode = typed.dialCode.mid(1).toLongLong();
    entry.greet = typed.greet;
    return entry;
}

QCoro::Task<PageAnswer<WaLinkModel>> fetch(int page, int cacheAge)
{
    co_return ListFetch::answer(co_await WaLinkApi::apiWaLinkList(page, cacheAge));
}

QCoro::Task<ApiResult> save(WaLinkModel entry, bool adding)
{
    return adding ? WaLinkApi::apiWaLinkAdd(std::move(entry)) : WaLinkApi::apiWaLinkMod(std::move(entry));
}

QCoro::Task<ApiResult> resetCount()
{
    return WaLinkApi::apiWaLinkResetCount();
}

QCoro::Task<ApiResult> remove(QList<qint64> ids)
{
    return WaLinkApi::apiWaLinkDel(std::move(ids));
}

} // namespace WaLinks
