// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "country_phone_api.h"

#include "api_box.h"
#include "api_read.h"
#include "util/store/boxes.h"

#include <QJsonArray>
#include <QJsonObject>

namespace CountryPhoneApi {

QCoro::Task<ApiResult> apiAllCountry(qint64 cTime)
{
    const Api::Reply reply = co_await ApiBox::instance().get(QStringLiteral("/country"), cTime);
    const auto countries = Api::readValue(reply, Api::records<CountryModel>);
    if (!countries.ok)
        co_return ApiResult{false, countries.msg};
    QList<QPair<qint64, CountryModel>> entries;
    entries.reserve(countries.value.size());
    for (const CountryModel &country : countries.value)
        entries.append({country.id, country});
    Boxes::countries().putAll(entries);
    co_return ApiResult{true, countries.msg};
}

QCoro::Task<ApiValue<QList<CountryModel>>> apiAllProxyCountry()
{
    co_return Api::readValue(co_await ApiBox::instance().get(QStringLiteral("/phone/country/proxy/all")),
                             Api::records<CountryModel>);
}

QCoro::Task<ApiValue<QList<CountryModel>>> apiAllSmsCountry()
{
    co_return Api::readValue(co_await ApiBox::instance().get(QStringLiteral("/phone/sms/countrys")),
                             Api::records<CountryModel>);
}

QCoro::Task<ApiValue<QList<CountryModel>>> apiCountrys(QList<std::optional<qint64>> ids)
{
    QJsonArray list;
    for (const std::optional<qint64> &id : ids)
        list.append(id ? QJsonValue(*id) : QJsonValue(QJsonValue::Null));
    const QJsonObject body{{QStringLiteral("ids"), list}};
    const Api::Reply reply = co_await ApiBox::instance().post(QStringLiteral("/phone/countrys"), body);
    co_return Api::readValue(reply, Api::records<CountryModel>);
}

} // namespace CountryPhoneApi
